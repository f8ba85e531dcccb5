// Which controls of the main window take clicks: one table, one place that sets them.
#include "import/importacion.h"
#include "ventana/principal.h"

namespace {

using trazalia::BotonPunto;

struct Habilitacion {
    const char* nombre;
    bool (*regla)(const EstadoVentana&, const trazalia::Ajustes&);
};

template <bool ComandosDisponibles::*grupo>
bool si(const EstadoVentana& estado, const trazalia::Ajustes&) {
    return estado.comandos.*grupo;
}

template <BotonPunto boton> bool punto(const EstadoVentana& estado, const trazalia::Ajustes&) {
    return estado.comandos.botonesPunto[static_cast<std::size_t>(boton)];
}

bool leePuntos(const EstadoVentana&, const trazalia::Ajustes& ajustes) {
    return ajustes.TipoFichero != trazalia::TIPO_FICHERO_DXF &&
           ajustes.TipoFichero != trazalia::TIPO_FICHERO_GML;
}

// Read it against the description of each button: the group that offers it.
constexpr Habilitacion HABILITACIONES[] = {
    // the work: once a drawing or project has been opened
    {"BotonGrabarRGA", si<&ComandosDisponibles::trabajo>},
    {"AbrirIsla", si<&ComandosDisponibles::trabajo>},
    {"BotonAgregar", si<&ComandosDisponibles::trabajo>},
    {"BotonDxf", si<&ComandosDisponibles::trabajo>},
    {"VerIslas", si<&ComandosDisponibles::verIslas>},
    {"Guardar", si<&ComandosDisponibles::gmlGeneral>},
    {"GuardarI", si<&ComandosDisponibles::gmlIndividual>},
    {"Check", si<&ComandosDisponibles::dibujarTodo>},
    // the parcel on screen, alone
    {"TextRefCatastral", si<&ComandosDisponibles::edicionParcela>},
    {"BotonImprimir", si<&ComandosDisponibles::edicionParcela>},
    {"Exportar", si<&ComandosDisponibles::edicionParcela>},
    {"BotonGuardar", si<&ComandosDisponibles::edicionParcela>},
    {"BotonSuperficie", si<&ComandosDisponibles::edicionParcela>},
    {"Interseccion", si<&ComandosDisponibles::edicionParcela>},
    {"BotonCargar", si<&ComandosDisponibles::edicionParcela>},
    {"BotonRenumerar", si<&ComandosDisponibles::edicionParcela>},
    // the set of parcels, when one parcel is shown
    {"ComboParcelas", si<&ComandosDisponibles::listaParcelas>},
    {"ComboReferencia", si<&ComandosDisponibles::listaParcelas>},
    {"EliminarParcela", si<&ComandosDisponibles::listaParcelas>},
    {"BotonFusionar", si<&ComandosDisponibles::listaParcelas>},
    {"EliminarIslas", si<&ComandosDisponibles::listaParcelas>},
    // the history, while it has a step to undo or to redo
    {"BotonDeshacer", si<&ComandosDisponibles::deshacer>},
    {"BotonRehacer", si<&ComandosDisponibles::rehacer>},
    // the point buttons, as the selection in the grid leaves them
    {"BotonSubir", punto<BotonPunto::Subir>},
    {"BotonBajar", punto<BotonPunto::Bajar>},
    {"BotonInsertar", punto<BotonPunto::Insertar>},
    {"BotonEditar", punto<BotonPunto::Editar>},
    {"BotonEliminar", punto<BotonPunto::Eliminar>},
    {"BotonSeleccion", punto<BotonPunto::Seleccion>},
    {"BotonCortar", punto<BotonPunto::Cortar>},
    {"BotonCopiar", punto<BotonPunto::Copiar>},
    {"BotonPegar", punto<BotonPunto::Pegar>},
    {"BotonInvertir", punto<BotonPunto::Invertir>},
    {"BotonBloque", punto<BotonPunto::Bloque>},
    // the layout list, for point files only
    {"ComboSeparadores", leePuntos},
};

} // namespace

// A control is set when its rule gives another answer than the last time, so the table can
// be run after every change at no cost.
void Principal::actualizarHabilitados() {
    if (habilitables_.empty())
        for (const Habilitacion& h : HABILITACIONES)
            habilitables_.push_back({porNombre(h.nombre), std::nullopt});
    for (std::size_t i = 0; i < habilitables_.size(); ++i) {
        auto& [control, ultimo] = habilitables_[i];
        const bool habilitado = HABILITACIONES[i].regla(estado_, ajustes_);
        if (ultimo != habilitado)
            control->setEnabled(habilitado);
        ultimo = habilitado;
    }
}
