/*
 * Scans a DXF text item by item and reports rings to a ReceptorAnillos. The loop uses three flags:
 * whether the ENTITIES section has been entered, whether a ring is open, and, in VerticePendiente,
 * whether an easting is waiting for its northing. Items outside a ring are tested only as layer
 * names; items inside it are tested first as ending words and otherwise as coordinate values.
 */
#include "import/recorrido_dxf.h"

#include "import/flujo_elementos.h"
#include "model/numeros.h"

namespace trazalia {

namespace {

constexpr double ESTE_MINIMO = 100000;
constexpr double LIMITE_ESTE_NORTE = 900000;
constexpr double NORTE_MAXIMO = 9000000;

// The vertex being assembled inside an open ring.
class VerticePendiente {
public:
    void olvidar() { hayEste_ = false; }

    void tomar(std::string_view elemento, ReceptorAnillos& receptor) {
        const double valor = valorNumerico(elemento);
        // The bounds are exclusive, so a value of exactly 100000, 900000 or 9000000 fits neither
        // range and is ignored.
        if (valor > ESTE_MINIMO && valor < LIMITE_ESTE_NORTE) {
            este_ = valor;
            hayEste_ = true;
        } else if (valor > LIMITE_ESTE_NORTE && valor < NORTE_MAXIMO && hayEste_) {
            receptor.anadirPunto(este_, valor);
            // The northing uses up the pending easting, so each vertex needs its own easting
            // before it.
            hayEste_ = false;
        }
    }

private:
    double este_ = 0;
    bool hayEste_ = false;
};

} // namespace

void recorrerDxf(std::string_view contenido, TipoAnillo tipo, ReceptorAnillos& receptor) {
    FlujoElementos flujo(contenido);
    VerticePendiente vertice;
    bool enEntidades = false;
    bool anilloAbierto = false;
    while (const std::optional<std::string_view> siguiente = flujo.siguiente()) {
        const std::string_view elemento = *siguiente;
        if (elemento == "ENTITIES") {
            enEntidades = true;
        } else if (!enEntidades) {
            continue;
        } else if (!anilloAbierto) {
            if (esCapaDe(tipo, elemento)) {
                anilloAbierto = true;
                // Drops an easting left over from the previous ring so that it cannot pair with
                // this ring's first northing.
                vertice.olvidar();
                receptor.abrirAnillo();
            }
        } else if (terminaAnillo(tipo, elemento)) {
            anilloAbierto = false;
            // Only ENDSEC leaves the section. Any other ending word keeps it open, and the item
            // after it is then tested as a possible layer name for the next ring.
            enEntidades = elemento != "ENDSEC";
            receptor.cerrarAnillo();
        } else {
            vertice.tomar(elemento, receptor);
        }
    }
    if (anilloAbierto)
        receptor.cerrarAnillo();
}

} // namespace trazalia
