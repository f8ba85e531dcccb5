/*
 * Brings drawings, GML files and point files into the parcel set: in place of the work, as one
 * more parcel, in mixing mode, or as islands of the current parcel. Each path chooses the file
 * first through elegirFicheroEntrada, so a cancelled dialog changes nothing. leerElegido then
 * enables commands, reads through leerFicheroParcelas and refreshes the window through
 * mostrarLectura. The file type list picks the reader: drawings may ask for a layer, point files
 * may ask for a layout, and GML is read as it comes. Each read's messages go to mostrarAvisos, one
 * dialog each.
 */
#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "import/importacion.h"
#include "model/numeros.h"
#include "programa/ruta_local.h"
#include "rejilla/modelo_rejilla.h"
#include "rejilla/rejilla_puntos.h"
#include "ventana/pregunta_formato.h"
#include "ventana/textos_principal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Reads from the layer the program looks for; when the drawing has no ring there, asks on which
// of the layers that have some the parcels (or islands) lie, and reads that one. When the user
// cancels nothing is read and nothing more is said.
template <class Leer>
auto leerEligiendoCapa(Dialogos& dialogos, std::string_view capa, const QString& que, Leer leer) {
    auto resultado = leer(capa);
    // A non-empty list is what brings the question; when it is empty the first read is returned as
    // it is.
    const std::vector<trazalia::CapaConAnillos> capas = resultado.capasConAnillos;
    if (capas.empty())
        return resultado;
    QStringList opciones;
    // Options are built in the order of capas, so the index chosen maps back to its layer. A layer
    // A with one ring reads as "A   (1 polilínea cerrada)".
    for (const trazalia::CapaConAnillos& c : capas)
        opciones << QStringLiteral("%1   (%2 %3)")
                        .arg(QString::fromStdString(c.nombre))
                        .arg(c.anillos)
                        .arg(c.anillos == 1 ? QStringLiteral("polilínea cerrada")
                                            : QStringLiteral("polilíneas cerradas"));
    const std::optional<int> elegida = dialogos.elegir(
        QStringLiteral("El dibujo no tiene polilíneas cerradas en la capa %1.\n¿En qué capa "
                       "están %2?")
            .arg(QString::fromUtf8(capa.data(), static_cast<qsizetype>(capa.size())), que),
        QStringLiteral("Elegir capa"), opciones);
    if (!elegida) {
        // The first read is returned with its messages dropped, so a cancel shows nothing.
        resultado.avisos.clear();
        return resultado;
    }
    // The second read's layer list is not looked at, so the user is asked at most once.
    return leer(capas[static_cast<std::size_t>(*elegida)].nombre);
}

} // namespace

void Principal::importarDibujo() {
    quitarSeleccion();
    estado_.ficheros.nombre.clear();
    c_.tituloRejilla->setText(LISTADO_DE_PUNTOS);
    c_.dibujo->setNumerosOcultos(false);
    // Unsaved work gets the save, don't save or cancel question. Saved work whose current parcel
    // has three or more points only gets a plain confirmation.
    if (hayCambios()) {
        if (!puedeDescartarse())
            return;
    } else if (conjunto_.numParcelas() >= 1 && conjunto_.actual().puntos.size() >= 3) {
        const Respuesta respuesta = plataforma_.dialogos.mensaje(
            QStringLiteral("Si abre un nuevo dibujo se eliminará el existente.  ¿Está seguro?"),
            QStringLiteral("¡Aviso de Trazalia!"), Icono::Aviso, Botones::AceptarCancelar);
        if (respuesta != Respuesta::Aceptar)
            return;
    }
    // The file is chosen before the work is cleared: a cancelled dialog leaves it whole.
    c_.tituloRejilla->setText(LISTADO_DE_PUNTOS);
    const auto elegido = elegirFicheroEntrada();
    if (!elegido)
        return;
    // With rutaRga cleared, a later guardarEnSitio asks for a project name instead of saving in
    // place.
    reiniciarVentana();
    estado_.ficheros.rutaRga.clear();
    leerElegido(*elegido);
    // With no saved version the title shows "*" at once: the imported work counts as unsaved.
    empezarHistoria(false);
}

void Principal::agregarParcela() {
    quitarSeleccion();
    // Parcels are numbered from 1, so this is the last one; no parcel is added while it has no
    // points.
    if (conjunto_.parcela(conjunto_.numParcelas()).puntos.empty())
        return;
    if (conjunto_.numParcelas() > trazalia::MAX_PARCELAS) {
        plataforma_.dialogos.mensaje(
            QStringLiteral("Número de parcelas excesitas. Contacte con el autor del programa"));
        return;
    }
    // Handed to leerParcelasFichero with the set; a drawing or GML read clears it again once done.
    modoAgregar_ = true;
    c_.estado->clear();
    c_.superficie->clear();
    c_.nombreParcela->clear();
    conjunto_.actual().sistemaReferencia = estado_.sistemaMostrado;
    panel_->seleccion().empezarDibujo();
    conjunto_.modoMezcla = false;
    abrirYLeer();
}

void Principal::cargarMezcla() {
    quitarSeleccion();
    if (conjunto_.actual().puntos.empty())
        return;
    if (tipoFichero() == trazalia::TIPO_FICHERO_GML) {
        plataforma_.dialogos.mensaje(QString::fromUtf8(trazalia::AVISO_CARGAR_GML));
        return;
    }
    conjunto_.modoMezcla = true;
    abrirYLeer();
}

std::string Principal::tipoFichero() const {
    // The list's text is compared with the trazalia type names; a text matching neither drawing
    // nor GML is read as a point file.
    return c_.tiposFichero->currentText().toStdString();
}

std::optional<FicheroElegido> Principal::elegirFicheroEntrada() {
    const std::string tipo = tipoFichero();
    const QString extension = tipo == trazalia::TIPO_FICHERO_DXF   ? QStringLiteral("Dxf")
                              : tipo == trazalia::TIPO_FICHERO_GML ? QStringLiteral("Gml")
                                                                   : QStringLiteral("Txt");
    auto elegido = caja_.abrir(QStringLiteral("Abrir archivo"),
                               filtroArchivos(QStringLiteral("Archivos"), extension), extension);
    // Name and folder change only on a choice, so a cancel keeps the previous ones.
    if (elegido) {
        estado_.ficheros.nombre = elegido->titulo;
        estado_.ficheros.ruta = elegido->carpeta;
    }
    return elegido;
}

void Principal::abrirYLeer() {
    if (estado_.ficheros.nombre.isEmpty())
        c_.tituloRejilla->setText(LISTADO_DE_PUNTOS);
    if (const auto elegido = elegirFicheroEntrada())
        leerElegido(*elegido);
}

void Principal::leerElegido(const FicheroElegido& elegido) {
    estado_.comandos.trabajo = estado_.comandos.verIslas = true;
    // The path read is kept as the work's origin, which names the work in the save question when
    // there is no project.
    estado_.ficheros.origen = elegido.ruta;
    mostrarReferenciaDefecto();
    ponerVista(Vista::Contorno);
    estado_.comandos.gmlGeneral = true;
    actualizarHabilitados();
    panel_->seleccion().peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;

    leerFicheroParcelas(elegido.ruta);
    mostrarLectura();
    copiaTrasLectura_ = true;
}

// A drawing or a GML brings whole parcels, a point file the points of one.
void Principal::leerFicheroParcelas(const QString& ruta) {
    const std::string tipo = tipoFichero();
    const auto leer = [&](std::string_view capa) {
        return trazalia::leerParcelasFichero(conjunto_, rutaLocal(ruta), tipo, {}, modoAgregar_,
                                             capa);
    };
    // Anything but a drawing or GML is a point file, read in the layout the list shows or in one
    // the user accepts.
    if (tipo != trazalia::TIPO_FICHERO_DXF && tipo != trazalia::TIPO_FICHERO_GML) {
        terminarLectura(leerPuntosPreguntando([&](const trazalia::FormaLectura& forma) {
            return trazalia::ResultadoLectura(trazalia::leerParcelasFichero(
                conjunto_, rutaLocal(ruta), tipo, forma, modoAgregar_));
        }));
        return;
    }
    // A GML is read from the parcel layer with no question; a drawing may ask for another layer.
    const auto resultado = tipo == trazalia::TIPO_FICHERO_GML
                               ? leer(trazalia::CAPA_PARCELAS)
                               : leerEligiendoCapa(plataforma_.dialogos, trazalia::CAPA_PARCELAS,
                                                   QStringLiteral("las parcelas"), leer);
    modoAgregar_ = false;
    // The draw-all option is changed only when the read reports a value for it.
    if (resultado.dibujarTodo)
        ponerDibujarTodo(*resultado.dibujarTodo);
    terminarLectura(resultado);
}

// A point file is read in the layout the list shows. When that layout does not read it and
// others do, the user is asked; the file is then read as accepted, and the list shows the
// layout that read it.
trazalia::ResultadoLectura Principal::leerPuntosPreguntando(
    const std::function<trazalia::ResultadoLectura(const trazalia::FormaLectura&)>& leer) {
    trazalia::ResultadoLectura resultado = leer({c_.formatos->currentText().toStdString()});
    // A proposal means the shown layout did not read the file and another might; without one, the
    // first read stands.
    if (!resultado.propuesta)
        return resultado;
    const auto aceptada = preguntarFormaLectura(plataforma_.dialogos, *resultado.propuesta);
    if (!aceptada)
        return resultado;
    c_.formatos->setCurrentText(QString::fromStdString(aceptada->formato));
    // The accepted layout is stored in the settings, so the list starts on it next time.
    ajustes_.FormatoPuntos = aceptada->formato;
    guardarAjustes();
    return leer(*aceptada);
}

// What every read ends with: its messages, and "Dibujar todo" available once something is in.
void Principal::terminarLectura(const trazalia::ResultadoLectura& resultado) {
    mostrarAvisos(resultado.avisos);
    // Draw-all is enabled only after a read that took something in; a failed read leaves the
    // commands as they are.
    if (resultado.leido) {
        estado_.comandos.dibujarTodo = true;
        actualizarHabilitados();
    }
}

void Principal::mostrarLectura() {
    const trazalia::Parcela& parcela = conjunto_.actual();
    // A parcel with 30 points makes the grid 31 rows; 22 points or fewer leave the row count as it
    // is.
    if (parcela.puntos.size() > 22)
        panel_->rejilla().ponerFilas(int(parcela.puntos.size()) + 1);
    mostrarDocumento(Refresco::Rejilla | Refresco::Puntos);
    c_.dibujo->setZoomDibujo(1);
    c_.estado->setText(ESTADO_PARCELA_INDIVIDUAL);
    if (!parcela.puntos.empty()) {
        mostrarDocumento(Refresco::Superficie | Refresco::Dibujo);
        // The grid's title becomes the file name only in draw-all mode and only when the parcel
        // has points.
        if (estado_.dibujarTodo && !estado_.ficheros.nombre.isEmpty())
            c_.tituloRejilla->setText(estado_.ficheros.nombre);
    }
    if (!estado_.dibujarTodo)
        estado_.comandos.gmlIndividual = true;
    mostrarParcelasLeidas();
    // Building mode is kept only for a GML building parcel; any other read sets parcel mode.
    ponerModo(tipoFichero() == trazalia::TIPO_FICHERO_GML && conjunto_.actual().esEdificio);
    habilitarEdicionTrasLectura();
    if (conjunto_.NumDecimales == 2 || conjunto_.NumDecimales == 3)
        mostrarDecimales(conjunto_.NumDecimales);
    mostrarCuentaParcelas("Parcelas:  ", conjunto_.numParcelas());
}

// One parcel, or parcels added to a set, can be edited at once; a new set of several is first
// shown whole.
void Principal::habilitarEdicionTrasLectura() {
    if (conjunto_.numParcelas() <= 1 || modoAgregar_)
        estado_.comandos.edicionParcela = true;
    else
        c_.estado->setText(ESTADO_VARIAS_PARCELAS);
    actualizarHabilitados();
}

// A GML names each parcel and its system, which the window then shows; the parcels of any
// other file take the naming option and the system the window shows.
void Principal::mostrarParcelasLeidas() {
    if (tipoFichero() != trazalia::TIPO_FICHERO_GML) {
        listarParcelasPorOpcion();
        trazalia::asignarSistema(conjunto_, estado_.sistemaMostrado);
        return;
    }
    rellenarListaParcelas();
    mostrarSistema(conjunto_.actual().sistemaReferencia);
    // Set first so that a name put in the box here is not written back by cambioRef.
    ignorarCambioRef_ = true;
    mostrarNombreParcela();
}

void Principal::mostrarReferenciaDefecto() {
    // The stored default goes through sistemaImportacion, is kept in the settings as it comes
    // back, and is then shown.
    ajustes_.ReferenciaDefecto = trazalia::sistemaImportacion(ajustes_.ReferenciaDefecto);
    mostrarSistema(ajustes_.ReferenciaDefecto);
}

// After an import the list names each parcel by the option shown in the window, or by its
// number with a leading blank, and shows the last parcel.
void Principal::listarParcelasPorOpcion() {
    const auto etiqueta = [&](int i) {
        const trazalia::Parcela& p = conjunto_.parcela(i);
        const std::string& nombre = estado_.porReferencia ? p.refCatastral : p.identificativo;
        // For example, a parcel 3 with no name under the option shown is listed as
        // textoNumero(3.0).
        return QString::fromStdString(nombre.empty() ? trazalia::textoNumero(double(i)) : nombre);
    };
    c_.listaParcelas->clear();
    for (int i = 1; i <= conjunto_.numParcelas(); ++i)
        c_.listaParcelas->addItem(etiqueta(i));
    // The list counts from 0 and parcels from 1, so index numParcelas() - 1 is the last parcel. An
    // empty set gives -1, which leaves the list with no current item.
    c_.listaParcelas->setCurrentIndex(conjunto_.numParcelas() - 1);
}

void Principal::importarIslas() {
    quitarSeleccion();
    // Refusals are checked in order: building mode, draw-all, a current parcel without points,
    // then the GML file type. Each one shows one message and reads nothing.
    if (estado_.edificio) {
        plataforma_.dialogos.mensaje(
            QStringLiteral("Por ahora no se admiten islas en Gml de edificio"));
        return;
    }
    if (estado_.dibujarTodo) {
        plataforma_.dialogos.mensaje(
            QStringLiteral("Tiene que cambiar la opción a parcela individual para saber en que "
                           "pacela se incrusta la isla"));
        return;
    }
    if (conjunto_.actual().puntos.empty()) {
        plataforma_.dialogos.mensaje(QStringLiteral(
            "Tiene primero que cargar los puntos de la parcela que contenga la isla"));
        return;
    }
    if (tipoFichero() == trazalia::TIPO_FICHERO_GML) {
        plataforma_.dialogos.mensaje(QString::fromUtf8(trazalia::AVISO_ISLAS_GML));
        return;
    }
    // The file is chosen before the view changes, so a cancel leaves the view as it was.
    const auto elegido = elegirFicheroEntrada();
    if (!elegido)
        return;
    ponerVista(Vista::Islas);
    const std::string tipo = tipoFichero();
    // GML was refused above, so only drawings and point files reach here; a drawing may ask for
    // the island layer.
    if (tipo == trazalia::TIPO_FICHERO_DXF)
        terminarLectura(leerEligiendoCapa(plataforma_.dialogos, trazalia::CAPA_ISLAS,
                                          QStringLiteral("las islas"), [&](std::string_view capa) {
                                              return trazalia::leerIslasFichero(
                                                  conjunto_, rutaLocal(elegido->ruta), tipo, {},
                                                  capa);
                                          }));
    else
        terminarLectura(leerPuntosPreguntando([&](const trazalia::FormaLectura& forma) {
            return trazalia::ResultadoLectura(
                trazalia::leerIslasFichero(conjunto_, rutaLocal(elegido->ruta), tipo, forma));
        }));
    if (!conjunto_.actual().puntos.empty())
        mostrarDocumento(Refresco::Rejilla | Refresco::Islas | Refresco::Superficie |
                         Refresco::Dibujo);
}

void Principal::reiniciarVentana() {
    conjunto_.vaciarConjunto();
    c_.listaParcelas->clear();
    c_.nombreParcela->clear();
    ponerNombrePor(true);
    mostrarAjustes();
    mostrarSistemas();
    // In draw-all mode the title gets the newly chosen file's name: importarDibujo clears it, and
    // elegirFicheroEntrada sets it before this runs.
    if (estado_.dibujarTodo)
        c_.tituloRejilla->setText(estado_.ficheros.nombre);
    c_.estado->clear();
    c_.superficie->clear();
    panel_->seleccion().empezarDibujo();
    panel_->apagarBotonesFila();
    c_.dibujo->limpiar();
    panel_->rejilla().modelo().limpiar();
}

namespace {

Icono iconoDe(trazalia::Aviso::Tipo tipo) {
    switch (tipo) {
    case trazalia::Aviso::Tipo::Error:
        return Icono::Error;
    case trazalia::Aviso::Tipo::Informacion:
        return Icono::Informacion;
    case trazalia::Aviso::Tipo::Normal:
        break;
    }
    return Icono::Ninguno;
}

} // namespace

void Principal::mostrarAvisos(const std::vector<trazalia::Aviso>& avisos) {
    // Messages are shown as one dialog each, in order; an empty list shows none.
    for (const trazalia::Aviso& aviso : avisos) {
        plataforma_.dialogos.mensaje(QString::fromStdString(aviso.texto),
                                     QString::fromStdString(aviso.titulo), iconoDe(aviso.tipo));
    }
}
