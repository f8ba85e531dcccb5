#pragma once

#include "import/lector_puntos.h"
#include "support/json_minimo.h"

#include <optional>
#include <string>
#include <vector>

namespace trazalia::prueba {

// The point fixtures whose result this program's reading rules change on purpose. The expected
// results beside the fixtures are generated and stay as they were made; the tests read them
// through these changes, each with its reason.
struct CambioFixturePuntos {
    std::string fichero;
    std::string motivo;
    std::vector<Aviso> avisos; // what the reader now says
    std::optional<PropuestaLectura> propuesta;
    std::string mensajeConversor; // the converter's refusal for a proposal; "" for none
    std::string parcela;          // the parcel as now read (JSON); "" when it is unchanged
};

const std::vector<CambioFixturePuntos>& cambiosFixturesPuntos();
const CambioFixturePuntos* cambioFixturePuntos(const std::string& fichero);

// The expected parcel 1 of a point fixture, with its change applied.
Json parcelaEsperada(const Json& fixture);

} // namespace trazalia::prueba
