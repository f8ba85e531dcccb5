#pragma once

#include "model/conjunto_parcelas.h"

#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

// The text that names a parcel in its GML: the cadastral reference when the parcel is named by
// it, else the local identifier.
const std::string& claveGml(const Parcela& parcela);

// The namespace word of the parcel's ids: "SDGC" for a cadastral reference, "LOCAL" for a
// local identifier.
std::string_view espacioGml(const Parcela& parcela);

// Whether a character may stand in a key. The key follows a prefix in every gml:id, so each of
// its characters must be an XML name character that is not ':'. Schema validators judge names
// by the rules of XML 1.0 before its fifth edition, which the fifth edition still accepts, and
// the project file keeps names in Windows-1252; the characters allowed are those both rules
// accept within Windows-1252: ASCII letters and digits, '-', '.', '_', the middle dot, the
// Latin-1 letters (not '×' nor '÷', nor 'ª' and 'º') and Œ œ Š š Ž ž Ÿ ƒ.
bool esCaracterClaveGml(char32_t caracter);

// A key that is not a valid XML name makes the whole file invalid, however it is escaped.
// Checks the current parcel (individual file) or every parcel in order (general): an empty
// key, a character esCaracterClaveGml refuses, and for the general file a key that an earlier
// parcel with the same namespace word already has (the ids would repeat). Returns the message
// naming the first parcel at fault, or nothing when the file can be written.
std::optional<std::string> comprobarClavesGml(const ConjuntoParcelas& conjunto, bool general);

} // namespace trazalia
