#pragma once

#include "model/conjunto_parcelas.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trazalia::prueba {

// A document with every kind of content a project file keeps: four parcels, named by
// reference and by identifier, islands with references (one without points), recintos, a pool
// and a building with all their data, a declared area, a deleted parcel, "ñ", "º", "€" and
// every other Windows-1252 letter, leading blanks in labels and coordinates, and the
// 3-decimal option. Its computed areas are set, although the file does not keep them.
ConjuntoParcelas proyectoCompleto();

// The project file the writer made of proyectoCompleto, kept in the fixtures so that a change
// of layout on both sides at once cannot pass unseen.
inline constexpr const char* FIXTURE_PROYECTO_COMPLETO = "rga/proyecto_completo.Rga";

// Expects two documents to hold the same content, superficie aside (it is not kept).
void esperarMismoContenido(const ConjuntoParcelas& leido, const ConjuntoParcelas& esperado);

// Little-endian values as the project file stores them, appended in order.
class BytesRga {
public:
    BytesRga& i2(std::int16_t valor);
    BytesRga& r4(float valor);
    BytesRga& texto(std::string_view ansi); // one I2 per byte of a Windows-1252 text
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace trazalia::prueba
