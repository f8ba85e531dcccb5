// The DXF parcel reader, as Importar dibujo (the set emptied first) and as Agregar parcela
// over each starting document. The first byte chooses; the rest is the drawing. Checked: the
// same bytes read twice give the same document and messages; a refused drawing leaves the
// document exactly as it was; after a read the capacities hold, the last parcel is current, an
// added drawing never touches a complete parcel that was there, and every parcel the drawing
// filled is numbered from 1 with at least 3 points, all of them in the UTM range; the overflow
// message comes at most once.
#include "comprobaciones.h"

#include "import/lector_dxf.h"
#include "model/superficie.h"

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

void comprobarParcelaLeida(const Parcela& parcela) {
    exigir(parcela.puntos.size() >= 3, "una parcela leída tiene al menos 3 puntos");
    for (std::size_t k = 0; k < parcela.puntos.size(); ++k) {
        const Punto& p = parcela.puntos[k];
        exigir(p.numero == std::to_string(k + 1), "los vértices se numeran desde 1");
        exigir(enRangoUtm(p), "cada punto leído está en el rango UTM");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano == 0)
        return 0;
    const bool agregar = datos[0] % 2 == 1;
    const ConjuntoParcelas& inicial =
        agregar ? documentoInicial(datos[0] / 2, true) : documentoVaciado();
    const std::string_view dibujo = comoTexto(datos + 1, tamano - 1);

    ConjuntoParcelas& conjunto = copiaDe(inicial, 0);
    const ResultadoParcelasDxf resultado = leerDxfParcelasDeContenido(conjunto, dibujo, agregar);
    if (releer(comoTexto(datos, tamano))) {
        ConjuntoParcelas& otraVez = copiaDe(inicial, 1);
        const ResultadoParcelasDxf repetido = leerDxfParcelasDeContenido(otraVez, dibujo, agregar);
        exigir(resultado.avisos == repetido.avisos &&
                   resultado.dibujarTodo == repetido.dibujarTodo &&
                   mismoDocumento(conjunto, otraVez),
               "los mismos bytes dan el mismo documento");
    }

    if (!resultado.leido) {
        exigir(mismoDocumento(conjunto, inicial), "un dibujo rechazado no cambia el documento");
        return 0;
    }
    comprobarCapacidades(conjunto);
    exigir(conjunto.parcelaActual() == conjunto.numParcelas(),
           "la última parcela queda como actual");
    exigir(vecesAviso(resultado.avisos, MENSAJE_DEMASIADAS_PARCELAS) <= 1,
           "el aviso de demasiadas parcelas sale una vez");
    if (!agregar)
        exigir(resultado.dibujarTodo == (conjunto.numParcelas() > 1),
               "Dibujar todo queda marcado cuando hay varias parcelas");

    const int primera = primeraEscribible(inicial, agregar);
    for (int i = 1; i < std::min<int>(primera, conjunto.numParcelas() + 1); ++i)
        exigir(conjunto.parcela(i) == inicial.parcela(i),
               "agregar un dibujo no toca las parcelas completas que había");
    for (int i = primera; i <= conjunto.numParcelas(); ++i)
        comprobarParcelaLeida(conjunto.parcela(i));
    return 0;
}
