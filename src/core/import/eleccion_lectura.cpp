#include "import/eleccion_lectura.h"

#include "import/avisos_lectura_puntos.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace trazalia {

namespace {

constexpr const char* NO_IMPORTADO = " El fichero no se ha importado.";

struct Candidata {
    FormaLectura forma;
    TomaPuntos toma;
};

// Points that can all be UTM for Spain, and then one point a line. Without the first, lines
// prove little: a layout that reads local coordinates is taken as the user chose it.
using Calidad = std::pair<bool, bool>;
constexpr Calidad PERFECTA{true, true};

Calidad calidad(const TomaPuntos& toma) {
    return {toma.utm(), toma.utm() && toma.alineada()};
}

TomaPuntos tomar(std::string_view texto, const FormaLectura& forma, const MaximoPuntos& maximo) {
    const FormatoPuntos& formato = *buscarFormatoPuntos(forma.formato);
    return tomarPuntos(texto, formato, forma.comaDecimal, maximo(formato));
}

// Every way that reads the text, the one that got furthest among those that do not, and
// whether some way found points that can all be UTM, even one that then stumbled.
struct Examen {
    std::vector<Candidata> leen;
    std::optional<Candidata> masLejos;
    bool hayUtm = false;
};

// A text without commas or semicolons reads the same with the decimal comma as without it.
Examen examinar(std::string_view texto, const MaximoPuntos& maximo) {
    const bool conComas = texto.find_first_of(",;") != std::string_view::npos;
    Examen examen;
    for (const FormatoPuntos& formato : formatosPuntos()) {
        for (const bool coma : {false, true}) {
            if (coma && !conComas)
                break;
            Candidata candidata{{std::string(formato.nombre), coma}, {}};
            candidata.toma = tomar(texto, candidata.forma, maximo);
            examen.hayUtm =
                examen.hayUtm || (!candidata.toma.puntos.empty() && candidata.toma.utm());
            if (candidata.toma.lee()) {
                examen.leen.push_back(std::move(candidata));
                break;
            }
            if (!examen.masLejos ||
                candidata.toma.puntos.size() > examen.masLejos->toma.puntos.size())
                examen.masLejos = std::move(candidata);
        }
    }
    return examen;
}

// The ways that read the text best. Points that can be UTM are strong evidence: once some way
// finds them, a way whose points cannot be UTM is no reading of the file, only numbers that
// happen to fall into place.
std::vector<Candidata> mejores(Examen examen) {
    std::vector<Candidata> leen = std::move(examen.leen);
    Calidad mejor{examen.hayUtm, false};
    for (const Candidata& candidata : leen)
        mejor = std::max(mejor, calidad(candidata.toma));
    std::erase_if(leen,
                  [&](const Candidata& candidata) { return calidad(candidata.toma) != mejor; });
    return leen;
}

EleccionLectura propuesta(std::string hallado, const std::vector<Candidata>& candidatas) {
    PropuestaLectura propuesta{std::move(hallado), {}};
    for (const Candidata& c : candidatas)
        propuesta.formas.push_back(
            {c.forma, c.toma.puntos.size(), c.toma.cabeceras, c.toma.tabuladores, c.toma.utm()});
    return {{}, {}, std::move(propuesta), {}};
}

EleccionLectura rechazo(std::string motivo) {
    return {{}, {}, std::nullopt, std::move(motivo) + NO_IMPORTADO};
}

EleccionLectura elegirPedida(std::string_view texto, const FormaLectura& pedida,
                             const MaximoPuntos& maximo) {
    TomaPuntos toma = tomar(texto, pedida, maximo);
    if (toma.lee() && calidad(toma) == PERFECTA)
        return {pedida, std::move(toma), std::nullopt, {}};
    const std::vector<Candidata> primeras = mejores(examinar(texto, maximo));
    if (toma.lee() && (primeras.empty() || calidad(toma) >= calidad(primeras.front().toma)))
        return {pedida, std::move(toma), std::nullopt, {}};
    std::string visto = hallado(texto, pedida, toma);
    if (primeras.empty())
        return rechazo(std::move(visto));
    return propuesta(std::move(visto), primeras);
}

EleccionLectura elegirAutomatica(std::string_view texto, const MaximoPuntos& maximo) {
    Examen examen = examinar(texto, maximo);
    const std::optional<Candidata> masLejos = examen.masLejos;
    std::vector<Candidata> primeras = mejores(std::move(examen));
    if (primeras.size() == 1)
        return {
            std::move(primeras.front().forma), std::move(primeras.front().toma), std::nullopt, {}};
    if (primeras.size() > 1)
        return propuesta({}, primeras);
    return rechazo(halladoSinFormato(texto, masLejos->forma, masLejos->toma));
}

} // namespace

EleccionLectura elegirLectura(std::string_view texto, const FormaLectura& pedida,
                              const MaximoPuntos& maximo) {
    if (FlujoElementos(texto).terminado()) {
        const bool automatica = pedida.formato == FORMATO_AUTOMATICO;
        return {automatica ? FormaLectura{std::string(formatosPuntos().front().nombre)} : pedida,
                {},
                std::nullopt,
                {}};
    }
    if (pedida.formato == FORMATO_AUTOMATICO)
        return elegirAutomatica(texto, maximo);
    return elegirPedida(texto, pedida, maximo);
}

} // namespace trazalia
