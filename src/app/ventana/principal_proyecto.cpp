/*
 * Saves the parcel set as an RGA project, opens one, and lays out the window for a freshly loaded
 * project. Saving asks for a name through `caja_`, records the name and path in
 * `estado_.ficheros`, writes the whole set, and marks the work saved only on success. Opening
 * guards unsaved or non-empty work first. It then reads the file and, only after a successful
 * read, resets the window, moves the loaded set into `conjunto_`, shows it through
 * `mostrarProyectoCargado`, and starts the history.
 */
#include "ventana/principal.h"

#include "model/numeros.h"
#include "programa/ruta_local.h"
#include "proyecto/proyecto_rga.h"
#include "ventana/textos_principal.h"

#include <QLabel>

void Principal::grabarRga() {
    quitarSeleccion();
    // A project made only of one parcel without points is not saved.
    if (conjunto_.numParcelas() == 1 && conjunto_.parcela(1).puntos.empty())
        return;
    // The path is whatever `rutaRga` returns for the chosen path, with "Rga" appended. The same
    // lambda serves the save box and the write.
    const auto rutaProyecto = [](const QString& elegida) {
        return QString::fromStdString(trazalia::rutaRga(elegida.toStdString())) +
               QStringLiteral("Rga");
    };
    const auto elegido =
        caja_.guardar(QStringLiteral("Introduce el nombre para salvar archivo RGA sin extensión"),
                      filtroArchivos(QStringLiteral("Archivos RGA"), QStringLiteral("Rga")),
                      QStringLiteral("Rga"), rutaProyecto);
    if (!elegido)
        return;
    // The name and path are recorded before writing, so they stay even when the write fails.
    estado_.ficheros.nombre = elegido->titulo;
    estado_.ficheros.ruta = elegido->ruta;
    estado_.ficheros.rutaRga =
        QString::fromStdString(trazalia::rutaRga(elegido->ruta.toStdString()));
    const auto resultado =
        trazalia::guardarProyecto(rutaLocal(rutaProyecto(elegido->ruta)), conjunto_);
    mostrarAvisos(resultado.avisos);
    // Warnings are shown whether or not the write succeeded; only success marks the document as
    // saved.
    if (resultado.hecho)
        marcarGuardado();
}

// The project replaces the document only once it has been read whole: a file that does not
// fit the format leaves the work on screen as it was.
void Principal::abrirRga() {
    quitarSeleccion();
    // The name and grid title are reset before any question, so a cancelled open also leaves them
    // reset.
    estado_.ficheros.nombre.clear();
    c_.tituloRejilla->setText(LISTADO_DE_PUNTOS);
    // Unsaved changes go through `puedeDescartarse`. With none, the question is asked only when
    // there is something to lose: a second parcel, or points in parcel 1.
    if (hayCambios()) {
        if (!puedeDescartarse())
            return;
    } else if (!(conjunto_.parcela(1).puntos.empty() && conjunto_.numParcelas() < 2)) {
        const Respuesta respuesta = plataforma_.dialogos.mensaje(
            QStringLiteral(
                "Atención! Se perderán los datos existentes si procede a cargar un RGA  ¿Esta "
                "seguro?"),
            QStringLiteral("¡Aviso de Trazalia!"), Icono::Aviso, Botones::AceptarCancelar);
        if (respuesta != Respuesta::Aceptar)
            return;
    }
    const auto elegido =
        caja_.abrir(QStringLiteral("Abrir archivo Rga"),
                    filtroArchivos(QStringLiteral("Archivos Rga"), QStringLiteral("Rga")),
                    QStringLiteral("Rga"));
    if (!elegido)
        return;
    estado_.ficheros.nombre = elegido->titulo;
    estado_.ficheros.ruta = elegido->carpeta;
    auto carga = trazalia::cargarProyecto(rutaLocal(elegido->ruta));
    if (!carga.conjunto) {
        plataforma_.dialogos.mensaje(QString::fromStdString(carga.mensaje), {}, Icono::Error);
        return;
    }
    // The window is reset before the loaded set replaces the current one.
    reiniciarVentana();
    conjunto_ = std::move(*carga.conjunto);
    estado_.ficheros.origen = elegido->ruta;
    estado_.ficheros.rutaRga =
        QString::fromStdString(trazalia::rutaRga(elegido->ruta.toStdString()));
    mostrarProyectoCargado();
    empezarHistoria(true);
}

// A project of one parcel opens on that parcel, ready to edit; one of several opens with every
// parcel drawn.
void Principal::mostrarProyectoCargado() {
    // A project counts as several parcels from two upward.
    const bool varias = conjunto_.numParcelas() >= 2;
    rellenarListaParcelas();
    ComandosDisponibles& comandos = estado_.comandos;
    comandos.dibujarTodo = true;
    actualizarHabilitados();
    ponerDibujarTodo(varias);
    if (varias && !estado_.ficheros.nombre.isEmpty())
        c_.tituloRejilla->setText(estado_.ficheros.nombre);
    // Only a stored value of 2 or 3 changes the decimals shown; any other value leaves the current
    // setting.
    if (conjunto_.NumDecimales == 2 || conjunto_.NumDecimales == 3)
        mostrarDecimales(conjunto_.NumDecimales);
    mostrarCuentaParcelas("Parcelas:  ", conjunto_.numParcelas());
    comandos.trabajo = comandos.verIslas = true;
    comandos.gmlIndividual = !varias;
    // With a single parcel, its reference system, name, grid, points and area are shown. Editing
    // and the parcel list are enabled, and general GML is enabled only for a non-building parcel.
    if (!varias) {
        const trazalia::Parcela& parcela = conjunto_.actual();
        mostrarSistema(parcela.sistemaReferencia);
        ignorarCambioRef_ = true;
        mostrarNombreParcela();
        mostrarDocumento(Refresco::Rejilla | Refresco::Puntos | Refresco::Superficie);
        comandos.edicionParcela = comandos.listaParcelas = true;
        comandos.gmlGeneral = !parcela.esEdificio;
    }
    actualizarHabilitados();
    // The drawing is refreshed last, after the commands are settled.
    mostrarDocumento(Refresco::Dibujo);
}
