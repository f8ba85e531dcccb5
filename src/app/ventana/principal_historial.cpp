// Undo and redo, and what the window keeps of the last save: the "*" in the title and the
// question before unsaved work is closed or replaced.
#include "ventana/principal.h"

#include "programa/ruta_local.h"
#include "proyecto/proyecto_rga.h"
#include "rejilla/rejilla_puntos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

const QString TITULO_VENTANA = QStringLiteral("Generar fichero GML catastro");

} // namespace

void Principal::conectarHistorial() {
    const auto atajo = [this](const QKeySequence& teclas, auto&& accion) {
        connect(new QShortcut(teclas, this), &QShortcut::activated, this, accion);
    };
    atajo(QKeySequence::Undo, [this] { deshacer(); });
    atajo(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { rehacer(); });
    atajo(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { rehacer(); });
    connect(c_.deshacer, &QAbstractButton::clicked, this, [this] { deshacer(); });
    connect(c_.rehacer, &QAbstractButton::clicked, this, [this] { rehacer(); });
    mostrarHistorial();
}

// A command run from within another (a name the program puts in the box while a parcel is
// chosen) is part of the outer step.
void Principal::enPaso(Alcance alcance, const std::string& descripcion,
                       const std::function<void()>& orden, bool agrupar) {
    if (pasoAbierto_) {
        orden();
        return;
    }
    if (alcance == Alcance::Parcela) {
        enPasoDeParcela(conjunto_.parcelaActual(), descripcion, orden, agrupar);
        return;
    }
    historial_.empezarConjunto(conjunto_, descripcion);
    ejecutarPaso(orden, agrupar);
}

void Principal::enPasoDeParcela(int numero, const std::string& descripcion,
                                const std::function<void()>& orden, bool agrupar) {
    if (pasoAbierto_) {
        orden();
        return;
    }
    historial_.empezarParcela(conjunto_, numero, descripcion);
    ejecutarPaso(orden, agrupar);
}

void Principal::ejecutarPaso(const std::function<void()>& orden, bool agrupar) {
    pasoAbierto_ = true;
    orden();
    pasoAbierto_ = false;
    historial_.terminar(conjunto_, agrupar);
    mostrarHistorial();
}

void Principal::deshacer() {
    if (!historial_.puedeDeshacer())
        return;
    historial_.deshacer(conjunto_);
    mostrarTrasHistorial();
}

void Principal::rehacer() {
    if (!historial_.puedeRehacer())
        return;
    historial_.rehacer(conjunto_);
    mostrarTrasHistorial();
}

// The document as it was: its parcel list, the current parcel with its name, system and mode,
// its grid and drawing. A pending selection is dropped; nothing shown writes back.
void Principal::mostrarTrasHistorial() {
    panel_->quitarSeleccion();
    panel_->seleccion().empezarDibujo();
    rellenarListaParcelas();
    const trazalia::Parcela& parcela = conjunto_.actual();
    ignorarCambioRef_ = true;
    c_.nombreParcela->setText(QString::fromStdString(
        parcela.esRefCatastral ? parcela.refCatastral : parcela.identificativo));
    ignorarCambioRef_ = false;
    estado_.porReferencia = parcela.esRefCatastral;
    (parcela.esRefCatastral ? c_.porReferencia : c_.porIdentificativo)->setChecked(true);
    mostrarSistema(parcela.sistemaReferencia);
    ponerModo(parcela.esEdificio);
    if (conjunto_.NumDecimales == 2 || conjunto_.NumDecimales == 3)
        mostrarDecimales(conjunto_.NumDecimales);
    mostrarCuentaParcelas(estado_.dibujarTodo ? "parcela nº " : "Parcelas:  ",
                          estado_.dibujarTodo ? c_.listaParcelas->count()
                                              : conjunto_.numParcelas());
    if (parcela.puntos.size() > 22)
        panel_->rejilla().ponerFilas(int(parcela.puntos.size()) + 1);
    mostrarDocumento(Refresco::Rejilla |
                     (estado_.vista == Vista::Islas ? Refresco::Islas : Refresco::Puntos) |
                     Refresco::Superficie | Refresco::Dibujo);
    mostrarHistorial();
}

// The buttons name the step they would undo or redo; the title says whether the work differs
// from what was last saved or opened.
void Principal::mostrarHistorial() {
    estado_.comandos.deshacer = historial_.puedeDeshacer();
    estado_.comandos.rehacer = historial_.puedeRehacer();
    actualizarHabilitados();
    c_.deshacer->setToolTip(historial_.puedeDeshacer()
                                ? QStringLiteral("Deshacer: ") +
                                      QString::fromStdString(historial_.queDeshacer())
                                : QStringLiteral("Deshacer"));
    c_.rehacer->setToolTip(historial_.puedeRehacer()
                               ? QStringLiteral("Rehacer: ") +
                                     QString::fromStdString(historial_.queRehacer())
                               : QStringLiteral("Rehacer"));
    setWindowTitle(hayCambios() ? TITULO_VENTANA + QStringLiteral(" *") : TITULO_VENTANA);
    seguirCambiosParaCopia();
}

bool Principal::hayCambios() const {
    return versionGuardada_ != historial_.version();
}

// A project opened starts as saved; a new drawing was never saved.
void Principal::empezarHistoria(bool guardada) {
    historial_.vaciar();
    versionGuardada_ = guardada ? std::optional<std::uint64_t>(historial_.version()) : std::nullopt;
    mostrarHistorial();
}

void Principal::marcarGuardado() {
    versionGuardada_ = historial_.version();
    mostrarHistorial();
}

// The work's name in the question: its project, else the file it came from.
QString Principal::nombreDelTrabajo() const {
    if (!estado_.ficheros.rutaRga.isEmpty())
        return QFileInfo(estado_.ficheros.rutaRga + QStringLiteral("Rga")).fileName();
    if (!estado_.ficheros.origen.isEmpty())
        return QFileInfo(estado_.ficheros.origen).fileName();
    return QStringLiteral("el trabajo sin nombre");
}

// Before unsaved work is closed or replaced: true to go on, after a save or after the user
// chose not to save.
bool Principal::puedeDescartarse() {
    if (!hayCambios())
        return true;
    const Respuesta respuesta = plataforma_.dialogos.mensaje(
        QStringLiteral("¿Guardar los cambios en %1?").arg(nombreDelTrabajo()), {}, Icono::Aviso,
        Botones::GuardarNoGuardarCancelar);
    if (respuesta == Respuesta::Cancelar)
        return false;
    if (respuesta == Respuesta::No) {
        recuperacion_.borrar();
        return true;
    }
    return guardarEnSitio();
}

// Saves to the project the work came from, or asks for a name when there is none.
bool Principal::guardarEnSitio() {
    if (estado_.ficheros.rutaRga.isEmpty()) {
        grabarRga();
        return !hayCambios();
    }
    const QString ruta = estado_.ficheros.rutaRga + QStringLiteral("Rga");
    const auto resultado = trazalia::guardarProyecto(rutaLocal(ruta), conjunto_);
    mostrarAvisos(resultado.avisos);
    if (resultado.hecho)
        marcarGuardado();
    return resultado.hecho;
}

void Principal::closeEvent(QCloseEvent* evento) {
    if (std::exchange(cierreAceptado_, false) || puedeDescartarse()) {
        recuperacion_.borrar();
        evento->accept();
    } else
        evento->ignore();
}
