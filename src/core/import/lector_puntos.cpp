/*
 * Reads a point text file into the current parcel of a ConjuntoParcelas, either as its outer ring
 * or as a new island. leerPuntosTexto loads the file and hands its bytes to
 * leerPuntosTextoDeContenido. That function checks the layout name and the island count, then
 * builds a Destino from the parcel and the mode. It lets elegirLectura pick a way of reading,
 * capped at Destino::maximo, and only after every refusal has been passed does it write through
 * leerContorno or leerIsla. So each early return leaves the parcel untouched, and only a completed
 * write returns leido true together with the informational messages.
 */
#include "import/lector_puntos.h"

#include "import/avisos_lectura_puntos.h"
#include "import/cierre_repetido.h"
#include "import/eleccion_lectura.h"
#include "import/fichero_entrada.h"
#include "model/capacidades.h"
#include "model/numeros.h"
#include "model/texto_utf8.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace trazalia {

namespace {

// A refusal: leido stays false and the single message is of the Normal kind, so the caller shows
// it as a plain warning rather than as information.
ResultadoLectura rechazo(std::string texto) {
    ResultadoLectura resultado;
    resultado.avisos.push_back({std::move(texto), "", Aviso::Tipo::Normal});
    return resultado;
}

Aviso informacion(std::string texto) {
    return {std::move(texto), "", Aviso::Tipo::Informacion};
}

// A range held as a float may come from a damaged project file: anything but a sensible
// whole number is read as "no points before".
int finUltimaIsla(const Parcela& parcela) {
    if (parcela.islas.empty())
        return 0;
    const float fin = parcela.islas.back().fin;
    // Written as a negated comparison so that a NaN fails it too, since every comparison with NaN
    // is false.
    if (!(fin >= 0))
        return 0;
    // Clamping before rounding keeps a huge float from overflowing the int conversion; lround
    // rounds halves away from zero, so an end of 12.5 gives 13.
    return static_cast<int>(std::lround(std::min(fin, static_cast<float>(MAX_PUNTOS))));
}

// Where the points of this read go: the index of the first, its position in the list, and
// whether they are appended to the outer ring.
struct Destino {
    // The mode as asked for, which decides whether the island bound also applies.
    ModoLectura modo;
    // Index, from 1, that the first read point takes in the outer ring.
    int primero;
    // Position, from 1, in puntosIslas where a new island would start: one past the last island's
    // end.
    int inicioIsla;
    // True only in Mezcla on a parcel that already has points.
    bool anadir;

    // Every layout reads as many points as a parcel holds, so that what the program writes
    // reads back: the index may not pass MAX_PUNTOS, nor an island point.
    int maximo() const {
        // Example: with primero 21, MAX_PUNTOS - 20 points fit, so the last one gets index
        // MAX_PUNTOS exactly.
        int maximo = MAX_PUNTOS - primero + 1;
        if (modo == ModoLectura::Isla)
            maximo = std::min(maximo, MAX_PUNTOS - inicioIsla + 1);
        // A parcel already past the limit gives a negative bound here, which is floored at 0 so
        // that any point counts as excessive.
        return std::max(maximo, 0);
    }
};

Destino destinoDe(const Parcela& parcela, ModoLectura modo) {
    // Mezcla on an empty parcel falls back to Normal numbering. With 20 points already present,
    // the read starts at index 21.
    const bool anadir = modo == ModoLectura::Mezcla && !parcela.puntos.empty();
    return {modo, anadir ? static_cast<int>(parcela.puntos.size()) + 1 : 1,
            finUltimaIsla(parcela) + 1, anadir};
}

std::string etiquetaDelFichero(const FormatoPuntos& formato, const PuntoTomado& punto,
                               bool primero) {
    // The first point of this read gets no leading blank; every later one in a blank-separated
    // layout gets exactly one.
    const bool conBlanco = formato.separacion == Separacion::Blancos && !primero;
    return (conBlanco ? " " : "") + std::string(punto.etiqueta);
}

std::vector<Punto> puntosDelContorno(const EleccionLectura& eleccion, int primero) {
    const FormatoPuntos& formato = *buscarFormatoPuntos(eleccion.forma.formato);
    std::vector<Punto> puntos;
    for (const PuntoTomado& punto : eleccion.toma.puntos) {
        const int indice = primero + static_cast<int>(puntos.size());
        // A campoNumero of 0 means the layout has no label field, so the label comes from the
        // running index instead.
        puntos.push_back({formato.campoNumero == 0
                              ? formato.etiquetaDeIndice(indice)
                              : etiquetaDelFichero(formato, punto, puntos.empty()),
                          punto.x, punto.y});
    }
    return puntos;
}

void leerContorno(Parcela& parcela, const EleccionLectura& eleccion, const Destino& destino) {
    std::vector<Punto> leidos = puntosDelContorno(eleccion, destino.primero);
    if (!destino.anadir) {
        // Replacing the ring: trailing points equal to the file's own first point are dropped.
        quitarCierresRepetidos(leidos);
        parcela.puntos = std::move(leidos);
        return;
    }
    // Appending: trailing points are compared against the parcel's existing first point, which
    // closes the combined ring.
    quitarCierresRepetidos(leidos, 0, Punto(parcela.puntos.front()));
    parcela.inicioCargados = static_cast<std::int16_t>(destino.primero);
    parcela.puntos.insert(parcela.puntos.end(), std::make_move_iterator(leidos.begin()),
                          std::make_move_iterator(leidos.end()));
}

// The file's labels are not kept: an island point is named by its place in puntosIslas.
void leerIsla(Parcela& parcela, const EleccionLectura& eleccion, int inicio) {
    std::vector<Punto> leidos;
    for (const PuntoTomado& punto : eleccion.toma.puntos) {
        const int posicion = inicio + static_cast<int>(leidos.size());
        // Labels are the position in puntosIslas, so the first point of an island starting at 41
        // is labelled from 41.
        leidos.push_back({textoNumero(static_cast<float>(posicion)), punto.x, punto.y});
    }
    // Closing repeats are dropped before counting, so the island's recorded range covers only the
    // points actually kept.
    quitarCierresRepetidos(leidos);
    const auto cantidad = static_cast<int>(leidos.size());
    // Cuts puntosIslas to the end of the last island, discarding anything after it; if the list is
    // shorter, resize pads it with default-constructed points so the new island starts at inicio.
    parcela.puntosIslas.resize(static_cast<std::size_t>(inicio - 1));
    parcela.puntosIslas.insert(parcela.puntosIslas.end(), std::make_move_iterator(leidos.begin()),
                               std::make_move_iterator(leidos.end()));
    // The range is stored as floats from inicio to its last point: 10 points from 41 give 41 to
    // 50.
    parcela.islas.push_back(
        {static_cast<float>(inicio), static_cast<float>(inicio + cantidad - 1), ""});
}

std::vector<Aviso> avisosDeLectura(std::string_view texto, const FormaLectura& pedida,
                                   const EleccionLectura& eleccion) {
    const TomaPuntos& toma = eleccion.toma;
    std::vector<Aviso> avisos;
    // Names the chosen layout only when the layout was guessed and at least one point was read.
    if (pedida.formato == FORMATO_AUTOMATICO && !toma.puntos.empty())
        avisos.push_back(informacion(avisoFormaElegida(eleccion.forma)));
    if (toma.cabeceras > 0)
        avisos.push_back(informacion(avisoCabeceras(toma.cabeceras)));
    if (!toma.utm())
        avisos.push_back(informacion(avisoFueraUtm(texto, toma)));
    return avisos;
}

} // namespace

ResultadoLectura leerPuntosTexto(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                 const FormaLectura& forma, ModoLectura modo) {
    ResultadoLectura resultado;
    // On failure leerFicheroEntrada has already put its message into resultado.avisos, so this
    // returns it with leido false.
    const std::optional<FicheroMapeado> fichero = leerFicheroEntrada(ruta, resultado.avisos);
    if (!fichero)
        return resultado;
    const std::string contenido(fichero->bytes()); // a point file is small
    // A cut file is refused on its own message before any parsing, leaving the document as it was.
    if (const auto cortado = avisoSiCortado(&*fichero)) {
        resultado.avisos.push_back(*cortado);
        return resultado;
    }
    return leerPuntosTextoDeContenido(conjunto, contenido, forma, modo);
}

ResultadoLectura leerPuntosTextoDeContenido(ConjuntoParcelas& conjunto, std::string_view contenido,
                                            const FormaLectura& forma, ModoLectura modo) {
    // An unknown layout name returns an empty result: no messages and nothing read.
    if (forma.formato != FORMATO_AUTOMATICO && buscarFormatoPuntos(forma.formato) == nullptr)
        return {};
    Parcela& parcela = conjunto.actual();
    // The island limit is checked before the text is parsed at all.
    if (modo == ModoLectura::Isla && parcela.islas.size() >= MAX_ISLAS)
        return rechazo(AVISO_ISLAS_EXCESIVAS);
    const std::string texto = textoDeFichero(contenido);
    const Destino destino = destinoDe(parcela, modo);
    const EleccionLectura eleccion =
        elegirLectura(texto, forma, [&](const FormatoPuntos&) { return destino.maximo(); });
    // Checks run in this order: a proposal of other ways, then a refusal text, then too many
    // points; each one returns before the parcel is written.
    if (eleccion.propuesta)
        return {{}, false, eleccion.propuesta};
    if (!eleccion.rechazo.empty())
        return rechazo(eleccion.rechazo);
    if (eleccion.toma.excesivo)
        return rechazo(AVISO_PUNTOS_EXCESIVOS);
    if (modo == ModoLectura::Isla)
        leerIsla(parcela, eleccion, destino.inicioIsla);
    else
        leerContorno(parcela, eleccion, destino);
    return {avisosDeLectura(texto, forma, eleccion), true};
}

} // namespace trazalia
