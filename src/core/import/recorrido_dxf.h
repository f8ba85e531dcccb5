#pragma once

#include "import/vocabulario_dxf.h"

#include <string_view>

namespace trazalia {

// Told of the rings a walk over a DXF drawing finds, in file order.
class ReceptorAnillos {
public:
    virtual ~ReceptorAnillos() = default;

    virtual void abrirAnillo() = 0;
    // One vertex: its easting and northing as valorNumerico reads the file's items.
    virtual void anadirPunto(double x, double y) = 0;
    virtual void cerrarAnillo() = 0;
};

// Walks a DXF drawing item by item without following its structure. Only the ENTITIES section
// is looked at. A layer name of the kind opens a ring while none is open; an ending word
// closes it ("ENDSEC" also closes the section; met with no ring open it is ignored and the
// section stays open). Inside a ring every value in the range of a UTM easting
// (100000 < v < 900000) becomes the pending easting, replacing an earlier one, and a value in
// the range of a northing (900000 < v < 9000000) completes a vertex with it; a northing with no
// pending easting is ignored, as is every other value. A ring still open at the end of the
// text is closed there, so a drawing cut short keeps its last ring.
void recorrerDxf(std::string_view contenido, TipoAnillo tipo, ReceptorAnillos& receptor);

} // namespace trazalia
