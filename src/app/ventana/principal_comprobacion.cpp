#include "model/texto_recortado.h"
#include "ventana/principal.h"

#include "comprobacion/comprobacion.h"
#include "comprobacion/ventana_hallazgos.h"
#include "dibujo/pantalla_dibujo.h"

#include <QComboBox>

namespace {

QString cuenta(int cuantos, const char* singular, const char* plural) {
    return QString::number(cuantos) + QLatin1Char(' ') +
           QString::fromUtf8(cuantos == 1 ? singular : plural);
}

} // namespace

// Every parcel in parcel mode, as the general file carries them; the current one in building
// mode or for the individual file.
std::vector<trazalia::Hallazgo> Principal::comprobarGeometria(bool general) {
    return trazalia::comprobarDocumento(conjunto_,
                                        {estado_.decimales, general, estado_.sistemaMostrado});
}

void Principal::mostrarHallazgos(const std::vector<trazalia::Hallazgo>& hallazgos) {
    if (!hallazgos_) {
        hallazgos_ = new VentanaHallazgos(this);
        connect(hallazgos_, &VentanaHallazgos::hallazgoElegido, this,
                [this](const trazalia::Hallazgo& hallazgo) { irAHallazgo(hallazgo); });
    }
    hallazgos_->mostrar(hallazgos);
}

void Principal::comprobar() {
    quitarSeleccion();
    mostrarHallazgos(comprobarGeometria(!estado_.edificio));
}

// Before a GML leaves: errors stop it, warnings are the user's to accept.
bool Principal::aceptarComprobacion(bool general) {
    const std::vector<trazalia::Hallazgo> hallazgos = comprobarGeometria(general);
    if (hallazgos.empty())
        return true;
    mostrarHallazgos(hallazgos);
    const int errores = trazalia::cuantosErrores(hallazgos);
    if (errores > 0) {
        plataforma_.dialogos.mensaje(
            QStringLiteral("La comprobación ha encontrado %1 que el Catastro rechazaría, y no se "
                           "genera el GML. Corríjalos: están en la ventana de la comprobación.")
                .arg(cuenta(errores, "error", "errores")),
            {}, Icono::Error);
        return false;
    }
    return plataforma_.dialogos.mensaje(
               QStringLiteral("La comprobación ha encontrado %1 (en la ventana de la "
                              "comprobación). ¿Generar el GML igualmente?")
                   .arg(cuenta(static_cast<int>(hallazgos.size()), "aviso", "avisos")),
               {}, Icono::Aviso, Botones::AceptarCancelar) == Respuesta::Aceptar;
}

// The finding's parcel becomes current and is drawn alone, its points' rows are marked in the
// grid and the spot is marked in the drawing.
void Principal::irAHallazgo(const trazalia::Hallazgo& hallazgo) {
    if (hallazgo.parcela < 1 || hallazgo.parcela > conjunto_.numParcelas())
        return;
    quitarSeleccion();
    ponerDibujarTodo(false);
    if (hallazgo.parcela != conjunto_.parcelaActual()) {
        c_.listaParcelas->setCurrentIndex(hallazgo.parcela - 1);
        seleccionarParcela(hallazgo.parcela - 1);
    }
    marcarFilasDe(hallazgo);
    c_.dibujo->marcarLugar(hallazgo.parcela, {hallazgo.lugar.x, hallazgo.lugar.y});
}

void Principal::marcarFilasDe(const trazalia::Hallazgo& hallazgo) {
    for (int posicion : filasMarcadas_)
        panel_->marcarFila(posicion, false);
    filasMarcadas_.clear();
    const std::vector<trazalia::Punto>& puntos = conjunto_.actual().puntos;
    for (const std::string& etiqueta : hallazgo.puntos)
        for (std::size_t i = 0; i < puntos.size(); ++i)
            if (trazalia::sinBlancosDelante(puntos[i].numero) == etiqueta) {
                filasMarcadas_.push_back(static_cast<int>(i) + 1); // positions count from 1
                panel_->marcarFila(static_cast<int>(i) + 1, true);
            }
}
