// The DXF island reader over each starting document; the first byte chooses it, the rest is
// the drawing. Checked: the same bytes read twice give the same document and messages; a
// refused drawing leaves the document as it was; after a read the capacities hold, only the
// current parcel's islands change, the ones there stay as they were and every new one follows
// the last, holds at least one point numbered by its place in puntosIslas, in the UTM range;
// the overflow message comes at most once.
#include "comprobaciones.h"

#include "import/lector_dxf.h"

#include <algorithm>

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

void comprobarIslasNuevas(const Parcela& antes, const Parcela& despues) {
    exigir(despues.islas.size() >= antes.islas.size(), "no se pierde ninguna isla");
    exigir(std::equal(antes.islas.begin(), antes.islas.end(), despues.islas.begin()) &&
               std::equal(antes.puntosIslas.begin(), antes.puntosIslas.end(),
                          despues.puntosIslas.begin()),
           "las islas que había no cambian");
    comprobarIslasSeguidas(despues);
    for (std::size_t j = antes.islas.size(); j < despues.islas.size(); ++j)
        exigir(despues.islas[j].fin >= despues.islas[j].inicio,
               "cada isla nueva tiene algún punto");
    const float fin = despues.islas.empty() ? 0 : despues.islas.back().fin;
    exigir(fin == static_cast<float>(despues.puntosIslas.size()),
           "puntosIslas acaba en el último punto de la última isla");
    for (std::size_t k = antes.puntosIslas.size(); k < despues.puntosIslas.size(); ++k) {
        const Punto& p = despues.puntosIslas[k];
        exigir(p.numero == std::to_string(k + 1), "los puntos de isla se numeran por su lugar");
        exigir(enRangoUtm(p), "cada punto de isla está en el rango UTM");
    }
    Parcela& resto = copiaDe(despues);
    resto.islas = antes.islas;
    resto.puntosIslas = antes.puntosIslas;
    exigir(resto == antes, "leer islas sólo cambia las islas");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano == 0)
        return 0;
    const ConjuntoParcelas& inicial = documentoInicial(datos[0], false);
    const std::string_view dibujo = comoTexto(datos + 1, tamano - 1);

    ConjuntoParcelas& conjunto = copiaDe(inicial, 0);
    const ResultadoLectura resultado = leerDxfIslasDeContenido(conjunto, dibujo);
    if (releer(comoTexto(datos, tamano))) {
        ConjuntoParcelas& otraVez = copiaDe(inicial, 1);
        const ResultadoLectura repetido = leerDxfIslasDeContenido(otraVez, dibujo);
        exigir(resultado.avisos == repetido.avisos && mismoDocumento(conjunto, otraVez),
               "los mismos bytes dan el mismo documento");
    }

    if (!resultado.leido) {
        exigir(mismoDocumento(conjunto, inicial), "un dibujo rechazado no cambia el documento");
        return 0;
    }
    comprobarCapacidades(conjunto);
    exigir(vecesAviso(resultado.avisos, AVISO_ISLAS_EXCESIVAS) <= 1,
           "el aviso de demasiadas islas sale una vez");
    exigir(conjunto.numParcelas() == inicial.numParcelas() &&
               conjunto.parcelaActual() == inicial.parcelaActual(),
           "leer islas no cambia el número de parcelas ni la actual");
    for (int i = 1; i <= inicial.numParcelas(); ++i)
        if (i != inicial.parcelaActual())
            exigir(conjunto.parcela(i) == inicial.parcela(i), "las demás parcelas no cambian");
    comprobarIslasNuevas(inicial.actual(), conjunto.actual());
    return 0;
}
