// The GML reader, as Importar dibujo (the set emptied first) and as Agregar parcela over each
// starting document. The first byte chooses; the rest is the file. Checked: the same bytes read
// twice give the same document and messages; a refused file leaves the document exactly as it
// was, with one message that is not merely informative; after a read the capacities hold, the
// last parcel is current, an added file never touches a complete parcel that was there, and
// every parcel the file filled is numbered from 1, has a system of the program's table and
// names that are valid UTF-8.
#include "comprobaciones.h"

#include "gml/lector_gml.h"
#include "gml/sistema_referencia.h"

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

void comprobarParcelaLeida(const Parcela& parcela) {
    exigir(!parcela.puntos.empty(), "una parcela leída tiene puntos");
    for (std::size_t k = 0; k < parcela.puntos.size(); ++k)
        exigir(parcela.puntos[k].numero == std::to_string(k + 1),
               "los vértices se numeran desde 1");
    exigir(codigoEpsg(parcela.sistemaReferencia).has_value(),
           "cada parcela leída tiene un sistema de la tabla");
    exigir(utf8Valido(parcela.refCatastral) && utf8Valido(parcela.identificativo),
           "los nombres leídos son UTF-8");
    comprobarIslasSeguidas(parcela);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano == 0)
        return 0;
    const bool agregar = datos[0] % 2 == 1;
    const ConjuntoParcelas& inicial =
        agregar ? documentoInicial(datos[0] / 2, true) : documentoVaciado();
    const std::string_view fichero = comoTexto(datos + 1, tamano - 1);

    ConjuntoParcelas& conjunto = copiaDe(inicial, 0);
    const ResultadoParcelasGml resultado = leerGmlParcelasDeContenido(conjunto, fichero, agregar);
    if (releer(comoTexto(datos, tamano))) {
        ConjuntoParcelas& otraVez = copiaDe(inicial, 1);
        const ResultadoParcelasGml repetido = leerGmlParcelasDeContenido(otraVez, fichero, agregar);
        exigir(resultado.avisos == repetido.avisos &&
                   resultado.dibujarTodo == repetido.dibujarTodo &&
                   mismoDocumento(conjunto, otraVez),
               "los mismos bytes dan el mismo documento");
    }

    if (!resultado.leido) {
        exigir(mismoDocumento(conjunto, inicial), "un GML rechazado no cambia el documento");
        exigir(resultado.avisos.size() == 1 && resultado.avisos[0].tipo != Aviso::Tipo::Informacion,
               "un GML rechazado dice por qué, una vez");
        return 0;
    }
    comprobarCapacidades(conjunto);
    exigir(conjunto.parcelaActual() == conjunto.numParcelas(),
           "la última parcela queda como actual");
    const int primera = primeraEscribible(inicial, agregar);
    for (int i = 1; i < std::min<int>(primera, conjunto.numParcelas() + 1); ++i)
        exigir(conjunto.parcela(i) == inicial.parcela(i),
               "agregar un GML no toca las parcelas completas que había");
    for (int i = primera; i <= conjunto.numParcelas(); ++i)
        comprobarParcelaLeida(conjunto.parcela(i));
    return 0;
}
