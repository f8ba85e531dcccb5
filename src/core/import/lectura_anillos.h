#pragma once

#include "import/lector_dxf.h"
#include "import/mensajes_dxf.h"

namespace trazalia {

// Where the rings of a read go, able to take them all back when the read is refused.
class DestinoAnillos : public ReceptorAnillosDxf {
public:
    virtual void deshacer() = 0;
    // Messages of its own (too many parcels or islands) and the arcs each ring had.
    virtual std::vector<Aviso> avisos() const = 0;
    virtual std::vector<ArcosDeAnillo> arcos() const = 0;
};

// Appends the ring as the parcel's last island, its points numbered by their position in
// puntosIslas, as many as MAX_PUNTOS leaves room for. False, and nothing added, when the
// parcel already has MAX_ISLAS islands.
bool anadirIsla(const std::vector<Coordenada>& anillo, Parcela& parcela);

// The steps both DXF readers share: the file's encoding, the walk over the layer, and the
// refusals and messages of the read.
ResultadoLecturaDxf leerAnillos(std::string_view contenido, std::string_view capa,
                                DestinoAnillos& destino, const FicheroMapeado* fichero = nullptr);

} // namespace trazalia
