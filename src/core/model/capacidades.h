#pragma once

// How much one document holds. Readers and commands stop at these limits and keep what fits.
namespace trazalia {

inline constexpr int MAX_PARCELAS = 300;
inline constexpr int MAX_PUNTOS = 5000; // outer ring, and all islands of a parcel together
inline constexpr int MAX_RECINTOS = 10;
inline constexpr int MAX_PUNTOS_RECINTO = 2000;
inline constexpr int MAX_ISLAS = 300;

} // namespace trazalia
