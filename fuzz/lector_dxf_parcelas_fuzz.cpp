// The DXF parcel reader, as Importar dibujo (the set emptied first) and as Agregar parcela
// over each starting document. The first byte chooses; the rest is the drawing. Checked: the
// same bytes read twice give the same document and messages; the capacities hold; the last
// parcel is current; an added drawing never touches a complete parcel that was there; every
// parcel the drawing filled is numbered from 1, its points vertices of the drawing with their
// coordinates as the drawing gives them, and only the last may be short (a one-point ring even
// empty, its closing point dropped); a drawing that gave parcels does not say it found none, and
// the overflow message comes at most once.
#include "comprobaciones.h"

#include "import/lector_dxf.h"
#include "model/superficie.h"

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

// The first parcel the read may have written: after an added drawing, the last one there when
// it has fewer than 3 points (its slot is reused), else the one after it.
int primeraEscribible(const ConjuntoParcelas& inicial, bool agregar) {
    if (!agregar)
        return 1;
    const int ultima = inicial.NumParcelas;
    return inicial.parcela(ultima).puntos.size() < 3 ? ultima : ultima + 1;
}

// A new drawing empties the set first, whatever it held.
const ConjuntoParcelas& vaciado() {
    static const ConjuntoParcelas conjunto = [] {
        ConjuntoParcelas c;
        c.vaciarConjunto();
        return c;
    }();
    return conjunto;
}

// valores: what the drawing's items read as, or nullptr when no ring went to the parcel and it
// keeps the points it had.
void comprobarParcelaLeida(const Parcela& parcela, bool ultima,
                           const std::vector<double>* valores) {
    exigir(ultima || parcela.puntos.size() >= 2, "sólo la última parcela leída puede quedar corta");
    for (std::size_t k = 0; k < parcela.puntos.size(); ++k) {
        const Punto& p = parcela.puntos[k];
        exigir(p.numero == std::to_string(k + 1), "los vértices se numeran desde 1");
        exigir(!valores || esVerticeDelDibujo(p, *valores),
               "cada punto es un vértice del dibujo, con sus coordenadas tal cual");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano == 0)
        return 0;
    const bool agregar = datos[0] % 2 == 1;
    const ConjuntoParcelas& inicial = agregar ? documentoInicial(datos[0] / 2, true) : vaciado();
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

    exigir(resultado.leido, "un dibujo en memoria siempre se lee");
    comprobarCapacidades(conjunto);
    exigir(conjunto.ParcelaActual == conjunto.NumParcelas, "la última parcela queda como actual");
    exigir(vecesAviso(resultado.avisos, MENSAJE_DEMASIADAS_PARCELAS) <= 1,
           "el aviso de demasiadas parcelas sale una vez");
    if (!agregar)
        exigir(resultado.dibujarTodo == (conjunto.NumParcelas > 1),
               "Dibujar todo queda marcado cuando hay varias parcelas");

    const int primera = primeraEscribible(inicial, agregar);
    for (int i = 1; i < std::min<int>(primera, conjunto.NumParcelas + 1); ++i)
        exigir(conjunto.parcela(i) == inicial.parcela(i),
               "agregar un dibujo no toca las parcelas completas que había");
    bool algunPunto = false;
    const std::vector<double>* valores = nullptr; // only read when some vertex is to be checked
    for (int i = primera; i <= conjunto.NumParcelas; ++i) {
        const Parcela& parcela = conjunto.parcela(i);
        const bool intacta =
            i <= inicial.NumParcelas && parcela.puntos == inicial.parcela(i).puntos;
        if (!intacta && !parcela.puntos.empty() && !valores)
            valores = &valoresDelDibujo(dibujo);
        comprobarParcelaLeida(parcela, i == conjunto.NumParcelas, intacta ? nullptr : valores);
        algunPunto = algunPunto || !parcela.puntos.empty();
    }
    exigir(!algunPunto || vecesAviso(resultado.avisos, AVISO_CAPA_PARCELA_NO_ENCONTRADA) == 0,
           "un dibujo con parcelas no dice que no las tiene");
    return 0;
}
