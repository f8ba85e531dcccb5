#pragma once

namespace trazalia {

// Characters the cadastre does not take in a local identifier. Compared exactly: capitals are
// distinct, so "Ñ" and "ç" are allowed while "ñ" and "Ç" are not.
bool esCaracterProhibidoIdentificativo(char32_t caracter);

} // namespace trazalia
