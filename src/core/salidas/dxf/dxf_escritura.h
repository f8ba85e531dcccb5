#pragma once

#include "model/conjunto_parcelas.h"
#include "model/resultado.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

inline constexpr const char* PREGUNTA_ALTURA_DXF = "Introduce la altura para número del punto";
inline constexpr const char* TITULO_ALTURA_DXF = "Altura número de punto";
inline constexpr const char* MENSAJE_DXF_TODAS = "Fichero Dxf de la nube de puntos de nombre: ";
inline constexpr const char* MENSAJE_DXF_PARCELA =
    "Fichero Dxf de parcela con puntos y número de puntos de nombre: ";

// Where a drawing's templates are looked for and where the drawing goes. No file dialog is
// shown: the name comes from the last file opened.
struct DestinoDxf {
    std::span<const std::filesystem::path> carpetasPlantillas; // program, then share; not owned
    std::string rutaOrigen;             // the last file imported or loaded; empty when none
    std::filesystem::path rutaPrograma; // where the drawing goes when rutaOrigen is empty
};

// rutaOrigen without its last 4 characters (its extension), then "_N.Dxf":
// /obra/finca.Rga gives /obra/finca_N.Dxf. Without rutaOrigen, P_N.Dxf in rutaPrograma.
std::string nombreDxfTodas(std::string_view rutaOrigen, const std::filesystem::path& rutaPrograma);

// The same with "_", textoNumero(parcela) and ".Dxf", so a blank stands after the underscore:
// /obra/finca_ 3.Dxf, or P_ 3.Dxf in rutaPrograma.
std::string nombreDxfParcela(std::string_view rutaOrigen, const std::filesystem::path& rutaPrograma,
                             int parcela);

// The labelled drawing needs a current parcel with at least 3 points; otherwise the command
// does nothing and says nothing.
bool parcelaDibujableDxf(const ConjuntoParcelas& conjunto);

// The default answer of the height question: the document's size value as plain digits ("1").
std::string alturaPropuestaDxf(const ConjuntoParcelas& conjunto);

// The height from the answer to the question: only the digits and points are kept, in order
// ("2,5" gives 25, "1.5 m" gives 1.5, "m" gives 0). An empty answer, which is also what Cancel
// gives, ends the command: nothing.
std::optional<double> alturaRespondidaDxf(std::string_view respuesta);

// The messages are the missing templates, then the outcome.
struct ResultadoDxf : Resultado {
    std::string ruta; // the drawing's name, as the messages show it
};

// "Dibujar todo" ticked: every parcel, its points, recintos and islands, into nombreDxfTodas.
// Missing templates each add their message and the drawing is written without them. The file
// is replaced atomically: on failure the earlier file stays, and the last message, with an
// error icon, says "Error. " and why. On success the last message is MENSAJE_DXF_TODAS
// followed by the name. The document is only read.
ResultadoDxf dxfTodas(const ConjuntoParcelas& conjunto, const DestinoDxf& destino);

// "Dibujar todo" clear: the current parcel with its point numbers altura high, into
// nombreDxfParcela, closing with MENSAJE_DXF_PARCELA and the name; otherwise as dxfTodas. The
// caller checks parcelaDibujableDxf before asking for the height; without a parcel to draw
// nothing is written and nothing said.
ResultadoDxf dxfParcela(const ConjuntoParcelas& conjunto, double altura, const DestinoDxf& destino);

} // namespace trazalia
