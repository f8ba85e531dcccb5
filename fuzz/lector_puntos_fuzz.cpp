// The point text reader in each of its ten layouts (and with the decimal comma, and the
// automatic choice) and three modes, from each starting document: the first byte chooses the
// layout, the mode and the variant, the second the document. Checked: a refused file leaves the
// document as it was and says why, or offers ways that do read it; the same bytes read twice
// give the same document and messages; a file read says only what informs; the capacities and
// the layout's point limit hold; only the current parcel changes, and in it only what the mode
// reads into; the points read are the file's points after its headers, in order, each
// coordinate the value of its field, without a trailing copy of the ring's first point.
#include "comprobaciones.h"

#include "import/coordenada_campo.h"
#include "import/formato_puntos.h"
#include "import/lector_puntos.h"
#include "model/texto_utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

constexpr std::array<std::string_view, 10> FORMATOS = {
    "X Y ..", "Y X ..",  "N X Y ..", "N Y X ..", "X,Y",
    "X,Y,Z",  "X,Y,Z,C", "N,X,Y",    "N,X,Y,Z",  "N,X,Y,Z,C"};
constexpr std::array<ModoLectura, 3> MODOS = {ModoLectura::Normal, ModoLectura::Mezcla,
                                              ModoLectura::Isla};

// Byte 1: layout and mode as % 30, then the variant: as chosen, with the decimal comma, or the
// automatic choice.
FormaLectura formaDe(std::uint8_t eleccion) {
    const std::string_view formato = FORMATOS[eleccion % FORMATOS.size()];
    switch ((eleccion / (FORMATOS.size() * MODOS.size())) % 3) {
    case 1:
        return {std::string(formato), true};
    case 2:
        return {std::string(FORMATO_AUTOMATICO)};
    default:
        return {std::string(formato)};
    }
}

bool informa(const Aviso& aviso) {
    return aviso.tipo == Aviso::Tipo::Informacion;
}

void comprobarOtrasParcelas(const ConjuntoParcelas& antes, const ConjuntoParcelas& despues) {
    exigir(despues.numParcelas() == antes.numParcelas() &&
               despues.parcelaActual() == antes.parcelaActual(),
           "la lectura de puntos no cambia el número de parcelas ni la actual");
    for (int i = 1; i <= antes.numParcelas(); ++i)
        if (i != antes.parcelaActual())
            exigir(antes.parcela(i) == despues.parcela(i), "las demás parcelas no cambian");
}

void comprobarContorno(const Parcela& antes, const Parcela& despues, bool mezcla) {
    const bool anadido = mezcla && !antes.puntos.empty();
    exigir(despues.puntos.size() <= MAX_PUNTOS, "el contorno cabe en una parcela");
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

bool mismasCoordenadas(const Punto& a, const Punto& b) {
    return a.x == b.x && a.y == b.y;
}

// The points the read added against the file split as its layout says: the items before the
// first point whose coordinates are numbers are headers; from there on every point's X and Y
// are the values of their fields, kept whole; copies of the ring's first point at the end go.
void comprobarCoordenadas(std::span<const Punto> leidos, std::string_view contenido,
                          const FormaLectura& forma, const Punto* primeroDelAnillo) {
    const std::string texto = textoDeFichero(contenido);
    const FormatoPuntos& formato = *buscarFormatoPuntos(forma.formato);
    LectorCampos lector(texto, formato, forma.comaDecimal);
    std::vector<Punto> esperados;
    while (!lector.terminado()) {
        const auto& campos = lector.siguientePunto();
        const auto campo = [&campos](int numero) {
            return campos[static_cast<std::size_t>(numero - 1)];
        };
        const bool punto = esCoordenada(campo(formato.campoX), forma.comaDecimal) &&
                           esCoordenada(campo(formato.campoY), forma.comaDecimal);
        exigir(punto || esperados.empty(), "tras el primer punto, cada línea leída es un punto");
        if (!punto) {
            lector.saltarLinea();
            continue;
        }
        esperados.push_back({"", valorCoordenada(campo(formato.campoX), forma.comaDecimal),
                             valorCoordenada(campo(formato.campoY), forma.comaDecimal)});
    }
    if (!esperados.empty()) {
        const Punto primero = primeroDelAnillo ? *primeroDelAnillo : esperados.front();
        while (esperados.size() > (primeroDelAnillo ? 0u : 1u) &&
               mismasCoordenadas(esperados.back(), primero))
            esperados.pop_back();
    }
    exigir(std::equal(leidos.begin(), leidos.end(), esperados.begin(), esperados.end(),
                      mismasCoordenadas),
           "los puntos leídos son los del fichero, en orden, cada coordenada el valor de su "
           "campo y sin copias finales del primero");
}

void comprobarRechazo(const ResultadoLectura& resultado, const ConjuntoParcelas& conjunto,
                      const ConjuntoParcelas& inicial, std::string_view contenido,
                      ModoLectura modo) {
    exigir(mismoDocumento(conjunto, inicial), "un fichero rechazado deja el documento igual");
    if (!resultado.propuesta) {
        exigir(resultado.avisos.size() == 1, "un fichero rechazado dice por qué");
        return;
    }
    exigir(resultado.avisos.empty() && !resultado.propuesta->formas.empty(),
           "una propuesta ofrece formas de leer el fichero, sin otro mensaje");
    for (const FormaEncontrada& forma : resultado.propuesta->formas) {
        ConjuntoParcelas& otra = copiaDe(inicial, 1);
        const ResultadoLectura aceptada =
            leerPuntosTextoDeContenido(otra, contenido, forma.forma, modo);
        exigir(!aceptada.propuesta && (aceptada.leido || aceptada.avisos.size() == 1),
               "cada forma propuesta lee el fichero sin proponer otra");
    }
}

void comprobarLectura(const ConjuntoParcelas& inicial, const ConjuntoParcelas& conjunto,
                      std::string_view contenido, const FormaLectura& forma, ModoLectura modo) {
    comprobarCapacidades(conjunto);
    comprobarOtrasParcelas(inicial, conjunto);
    const Parcela& antes = inicial.actual();
    const Parcela& despues = conjunto.actual();
    const FormatoPuntos* formato = buscarFormatoPuntos(forma.formato);
    if (modo == ModoLectura::Isla) {
        comprobarIsla(antes, despues);
        const auto inicio = static_cast<std::size_t>(despues.islas.back().inicio);
        if (formato)
            comprobarCoordenadas(std::span(despues.puntosIslas).subspan(inicio - 1), contenido,
                                 forma, nullptr);
        return;
    }
    const bool mezcla = modo == ModoLectura::Mezcla;
    comprobarContorno(antes, despues, mezcla);
    const std::size_t previos = mezcla ? antes.puntos.size() : 0;
    if (formato)
        comprobarCoordenadas(std::span(despues.puntos).subspan(previos), contenido, forma,
                             previos > 0 ? &antes.puntos.front() : nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano < 2)
        return 0;
    const FormaLectura forma = formaDe(datos[0]);
    const ModoLectura modo = MODOS[(datos[0] % (FORMATOS.size() * MODOS.size())) / FORMATOS.size()];
    const ConjuntoParcelas& inicial = documentoInicial(datos[1], false);
    const std::string_view contenido = comoTexto(datos + 2, tamano - 2);

    ConjuntoParcelas& conjunto = copiaDe(inicial, 0);
    const ResultadoLectura resultado = leerPuntosTextoDeContenido(conjunto, contenido, forma, modo);
    if (releer(comoTexto(datos, tamano))) {
        ConjuntoParcelas& otraVez = copiaDe(inicial, 1);
        const ResultadoLectura repetido =
            leerPuntosTextoDeContenido(otraVez, contenido, forma, modo);
        exigir(resultado.leido == repetido.leido && resultado.avisos == repetido.avisos &&
                   resultado.propuesta == repetido.propuesta && mismoDocumento(conjunto, otraVez),
               "los mismos bytes dan el mismo documento");
    }
    if (!resultado.leido) {
        comprobarRechazo(resultado, conjunto, inicial, contenido, modo);
        return 0;
    }
    exigir(std::ranges::all_of(resultado.avisos, informa), "un fichero leído sólo informa");
    comprobarLectura(inicial, conjunto, contenido, forma, modo);
    return 0;
}
