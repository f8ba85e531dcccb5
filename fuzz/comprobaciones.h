#pragma once

// What the fuzz targets check after a reader has run: the promises that every reader of the
// document makes, whatever bytes it was given.

#include "model/aviso.h"
#include "model/conjunto_parcelas.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia::fuzz {

// Stops the run, naming the broken promise, when it does not hold: libFuzzer then keeps the
// input as a crash.
void exigir(bool cumplida, const char* promesa);

// The fuzzer's bytes as the text a reader is given.
inline std::string_view comoTexto(const std::uint8_t* datos, std::size_t tamano) {
    return {reinterpret_cast<const char*>(datos), tamano};
}

// The document a reader that adds to what is there starts from, chosen by a byte of the input:
// the program's start, a document with two parcels and an island, or one an island, five
// island points or a parcel short of its capacity, so that short inputs reach the limits. The
// near-full ones are chosen seldom: copying them costs a hundred short reads. The one with a
// parcel short of its capacity is offered only to a reader that adds parcels (conParcelas).
// Their coordinates carry all the decimals of computed values, as a drawing's do.
const ConjuntoParcelas& documentoInicial(std::uint8_t eleccion, bool conParcelas);

// The set a new drawing is read into: emptied first, whatever it held.
const ConjuntoParcelas& documentoVaciado();

// The first parcel a reader that fills parcels may have written: 1 for a new drawing; after an
// added one, the last parcel there when it has fewer than 3 points (its slot is reused), else
// the one after it.
int primeraEscribible(const ConjuntoParcelas& inicial, bool agregar);

// A copy of the starting document for the run to read into (cual 0) or to read into again
// (cual 1), kept from run to run and overwritten, so that its memory is reused: a fresh copy
// of a near-full document costs more than the read itself.
ConjuntoParcelas& copiaDe(const ConjuntoParcelas& inicial, int cual);

// Whether this input is read a second time, to check that the same bytes give the same
// result: one input in four, chosen by its bytes so that a failure repeats. Reading every
// input twice would halve the runs an hour.
bool releer(std::string_view entrada);

// A scratch copy of a parcel, reused likewise.
Parcela& copiaDe(const Parcela& parcela);

// Same content, parcel by parcel, with the document's own fields.
bool mismoDocumento(const ConjuntoParcelas& a, const ConjuntoParcelas& b);

// The counts of the document within its capacities, every island's range whole and inside its
// parcel's puntosIslas, no two islands sharing a point.
void comprobarCapacidades(const ConjuntoParcelas& conjunto);

// As the readers leave them: each island starting where the one before ended.
void comprobarIslasSeguidas(const Parcela& parcela);

// Whether a point read from a drawing lies where a Spanish UTM coordinate can: the readers
// refuse a drawing with any other.
bool enRangoUtm(const Punto& punto);

bool utf8Valido(std::string_view texto);

// How many times the message stands in the list.
int vecesAviso(const std::vector<Aviso>& avisos, std::string_view texto);

} // namespace trazalia::fuzz
