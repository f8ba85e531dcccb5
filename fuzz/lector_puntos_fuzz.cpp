// The point text reader in each of its ten layouts and three modes, from each starting
// document: the first byte chooses the layout and the mode, the second the document. Checked:
// a refused file leaves the document as it was and says why; the same bytes read twice give
// the same document and messages; the capacities and the layout's point limit hold; only the
// current parcel changes, and in it only what the mode reads into; the points read are the
// file's, in order, each coordinate the value of its field as valorNumerico reads it.
#include "comprobaciones.h"

#include "import/formato_puntos.h"
#include "import/lector_puntos.h"
#include "model/numeros.h"

#include <algorithm>
#include <array>
#include <span>

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

constexpr std::array<std::string_view, 10> FORMATOS = {
    "X Y ..", "Y X ..",  "N X Y ..", "N Y X ..", "X,Y",
    "X,Y,Z",  "X,Y,Z,C", "N,X,Y",    "N,X,Y,Z",  "N,X,Y,Z,C"};
constexpr std::array<ModoLectura, 3> MODOS = {ModoLectura::Normal, ModoLectura::Mezcla,
                                              ModoLectura::Isla};

void comprobarOtrasParcelas(const ConjuntoParcelas& antes, const ConjuntoParcelas& despues) {
    exigir(despues.NumParcelas == antes.NumParcelas && despues.ParcelaActual == antes.ParcelaActual,
           "la lectura de puntos no cambia el número de parcelas ni la actual");
    for (int i = 1; i <= antes.NumParcelas; ++i)
        if (i != antes.ParcelaActual)
            exigir(antes.parcela(i) == despues.parcela(i), "las demás parcelas no cambian");
}

void comprobarContorno(const Parcela& antes, const Parcela& despues, const FormatoPuntos& formato,
                       bool mezcla) {
    const bool anadido = mezcla && !antes.puntos.empty();
    exigir(despues.puntos.size() < static_cast<std::size_t>(formato.indiceExcesivo),
           "el índice del último punto no alcanza el límite del formato");
    if (anadido) {
        exigir(std::equal(antes.puntos.begin(), antes.puntos.end(), despues.puntos.begin()),
               "al cargar, los puntos que había siguen delante");
        exigir(despues.inicioCargados == static_cast<int>(antes.puntos.size()) + 1,
               "inicioCargados señala el primer punto cargado");
    }
    Parcela& resto = copiaDe(despues);
    resto.puntos = antes.puntos;
    resto.inicioCargados = antes.inicioCargados;
    exigir(resto == antes, "leer el contorno sólo cambia los puntos del contorno");
}

void comprobarIsla(const Parcela& antes, const Parcela& despues) {
    exigir(despues.islas.size() == antes.islas.size() + 1, "una isla leída es una isla más");
    exigir(std::equal(antes.islas.begin(), antes.islas.end(), despues.islas.begin()) &&
               std::equal(antes.puntosIslas.begin(), antes.puntosIslas.end(),
                          despues.puntosIslas.begin()),
           "las islas que había no cambian");
    comprobarIslasSeguidas(despues);
    exigir(despues.islas.back().fin == static_cast<float>(despues.puntosIslas.size()),
           "la isla nueva acaba en el último punto de las islas");
    Parcela& resto = copiaDe(despues);
    resto.islas = antes.islas;
    resto.puntosIslas = antes.puntosIslas;
    exigir(resto == antes, "leer una isla sólo cambia las islas");
}

// The points the read added against the file split as its layout says: one for each point of
// the file, X and Y taken from their fields and kept whole, not rounded.
void comprobarCoordenadas(std::span<const Punto> leidos, std::string_view contenido,
                          const FormatoPuntos& formato) {
    LectorCampos lector(contenido, formato);
    std::size_t k = 0;
    while (!lector.terminado()) {
        const auto& campos = lector.siguientePunto();
        exigir(k < leidos.size(), "cada punto del fichero queda leído");
        const auto valor = [&campos](int campo) {
            return valorNumerico(campos[static_cast<std::size_t>(campo - 1)].texto);
        };
        exigir(leidos[k].x == valor(formato.campoX) && leidos[k].y == valor(formato.campoY),
               "cada coordenada es el valor de su campo, tal cual");
        ++k;
    }
    exigir(k == leidos.size(), "no se lee ningún punto que el fichero no tenga");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano < 2)
        return 0;
    const std::size_t forma = datos[0] % (FORMATOS.size() * MODOS.size());
    const std::string_view nombre = FORMATOS[forma % FORMATOS.size()];
    const ModoLectura modo = MODOS[forma / FORMATOS.size()];
    const ConjuntoParcelas& inicial = documentoInicial(datos[1], false);
    const std::string_view contenido = comoTexto(datos + 2, tamano - 2);

    ConjuntoParcelas& conjunto = copiaDe(inicial, 0);
    const ResultadoLectura resultado =
        leerPuntosTextoDeContenido(conjunto, contenido, nombre, modo);
    if (releer(comoTexto(datos, tamano))) {
        ConjuntoParcelas& otraVez = copiaDe(inicial, 1);
        const ResultadoLectura repetido =
            leerPuntosTextoDeContenido(otraVez, contenido, nombre, modo);
        exigir(resultado.leido == repetido.leido && resultado.avisos == repetido.avisos &&
                   mismoDocumento(conjunto, otraVez),
               "los mismos bytes dan el mismo documento");
    }

    if (!resultado.leido) {
        exigir(mismoDocumento(conjunto, inicial), "un fichero rechazado deja el documento igual");
        exigir(resultado.avisos.size() == 1, "un fichero rechazado dice por qué");
        return 0;
    }
    exigir(resultado.avisos.empty(), "un fichero leído no da avisos");
    comprobarCapacidades(conjunto);
    comprobarOtrasParcelas(inicial, conjunto);
    const Parcela& antes = inicial.actual();
    const Parcela& despues = conjunto.actual();
    const FormatoPuntos& formato = *buscarFormatoPuntos(nombre);
    if (modo == ModoLectura::Isla) {
        comprobarIsla(antes, despues);
        const auto inicio = static_cast<std::size_t>(despues.islas.back().inicio);
        comprobarCoordenadas(std::span(despues.puntosIslas).subspan(inicio - 1), contenido,
                             formato);
    } else {
        const bool mezcla = modo == ModoLectura::Mezcla;
        comprobarContorno(antes, despues, formato, mezcla);
        const std::size_t previos = mezcla ? antes.puntos.size() : 0;
        comprobarCoordenadas(std::span(despues.puntos).subspan(previos), contenido, formato);
    }
    return 0;
}
