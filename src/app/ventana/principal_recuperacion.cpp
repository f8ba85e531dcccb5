// The recovery copy: unsaved work is written aside every two minutes and after every import,
// and a program that ended without saving offers it at the next start.
#include "ventana/principal.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

constexpr int INTERVALO_COPIA_MS = 2 * 60 * 1000;

} // namespace

void Principal::conectarRecuperacion() {
    temporizadorCopia_.setSingleShot(true);
    temporizadorCopia_.setInterval(INTERVALO_COPIA_MS);
    connect(&temporizadorCopia_, &QTimer::timeout, this, [this] { escribirCopia(); });
}

// Called whenever the history moves: the copy follows whether there is unsaved work.
void Principal::seguirCambiosParaCopia() {
    if (!hayCambios()) {
        temporizadorCopia_.stop();
        copiaTrasLectura_ = false;
        recuperacion_.borrar();
        return;
    }
    if (std::exchange(copiaTrasLectura_, false))
        escribirCopia();
    else if (!temporizadorCopia_.isActive())
        temporizadorCopia_.start();
}

// A copy that cannot be written is said in the status line; the work itself is untouched.
void Principal::escribirCopia() {
    if (!hayCambios())
        return;
    if (!recuperacion_.escribir(conjunto_))
        c_.estado->setText(QStringLiteral("No se ha podido escribir la copia de recuperación en %1")
                               .arg(recuperacion_.ruta()));
    temporizadorCopia_.start();
}

void Principal::ofrecerRecuperacion() {
    for (const CopiaEncontrada& copia : recuperacion_.pendientes()) {
        const Respuesta respuesta =
            plataforma_.dialogos.mensaje(CopiaRecuperacion::pregunta(copia.cuando), {},
                                         Icono::Pregunta, Botones::RecuperarDescartarMasTarde);
        if (respuesta == Respuesta::No)
            CopiaRecuperacion::descartar(copia.ruta);
        else if (respuesta == Respuesta::Si && recuperar(copia.ruta))
            return;
    }
}

// The recovered work opens as unsaved work, and this program keeps its copy from now on.
bool Principal::recuperar(const QString& ruta) {
    if (!recuperacion_.adoptar(ruta))
        return false;
    auto leido = CopiaRecuperacion::leer(recuperacion_.ruta());
    if (!leido)
        return false;
    reiniciarVentana();
    conjunto_ = *leido;
    mostrarProyectoCargado();
    // Showing a parcel offers a cadastral reference for one without a name; the recovered
    // work stays exactly as it was written.
    conjunto_ = std::move(*leido);
    empezarHistoria(false);
    return true;
}
