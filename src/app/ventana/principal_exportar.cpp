/*
 * Exports the parcels, or the current building, to GML and checks the written file against the
 * official schemas. guardarGml is the entry point. It stops at the first export problem or at a
 * refused check, asks for a file name, and stores the name and the extensionless path in
 * estado_.ficheros. Then the general or individual generator runs. The parcel documents pass
 * through escribirDocumentoGml; the building file is written by generarGmlEdificio. Validation
 * then reads the file at the stored path plus ".Gml", so that shared path must be set before
 * either generator runs.
 */
#include "ventana/principal.h"

#include "edificio/form_edificio.h"
#include "gml/clave_gml.h"
#include "gml/escritura_gml.h"
#include "gml/exportacion_gml.h"
#include "gml/gml_edificio.h"
#include "gml/gml_parcela.h"
#include "gml/sistema_referencia.h"
#include "gml/validacion_esquema.h"
#include "programa/ruta_local.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The chosen path without the extension of its file name; a point in a folder name stays.
QString sinExtension(const QString& ruta) {
    // Example: "/d/v1.2/p.Gml" has the name "p.Gml" with its point at 1. The result is the path
    // cut at 13 − 5 + 1 = 9, "/d/v1.2/p". A name without a point leaves the path unchanged.
    const QString nombre = QFileInfo(ruta).fileName();
    const int punto = int(nombre.lastIndexOf(QLatin1Char('.')));
    return punto < 0 ? ruta : ruta.left(ruta.size() - nombre.size() + punto);
}

// Copies the calendar fields of the moment as given, with no time zone attached.
trazalia::MarcaTiempo marcaDe(const QDateTime& momento) {
    const QDate dia = momento.date();
    const QTime hora = momento.time();
    return {dia.year(), dia.month(), dia.day(), hora.hour(), hora.minute(), hora.second()};
}

} // namespace

// The first reason a parcel cannot be exported, in the order the user fixes them.
std::optional<QString> Principal::comprobarParcelasExportables(bool todas) const {
    // Passes through the first problem message the model finds; todas asks for every parcel to be
    // checked.
    if (auto problema = trazalia::comprobarParcelasExportables(conjunto_, todas))
        return QString::fromStdString(*problema);
    return std::nullopt;
}

// The first reason the file cannot be written, in the order the user fixes them: parcels
// that cannot be exported, then names and reference systems the parcel file cannot carry.
std::optional<QString> Principal::problemaDeExportacion(bool general) const {
    // A building stops after the exportability check. Name keys and reference systems are only
    // checked for parcel files.
    if (auto problema = comprobarParcelasExportables(general))
        return problema;
    if (conjunto_.actual().esEdificio)
        return std::nullopt;
    if (auto clave = trazalia::comprobarClavesGml(conjunto_, general))
        return QString::fromStdString(*clave);
    if (auto sistemas = trazalia::comprobarSistemasGml(conjunto_, general, estado_.sistemaMostrado))
        return QString::fromStdString(*sistemas);
    return std::nullopt;
}

// tipoGuardado 1 is the general file and any other value the individual one; only 2 proposes the
// name in the reference field. In building mode, general is false, so the checks cover the current
// parcel only.
void Principal::guardarGml(int tipoGuardado) {
    quitarSeleccion();
    const bool edificio = conjunto_.actual().esEdificio;
    const bool general = tipoGuardado == 1 && !edificio;
    const std::string sistema = estado_.sistemaMostrado;
    if (const auto problema = problemaDeExportacion(general)) {
        plataforma_.dialogos.mensaje(*problema);
        return;
    }
    if (!aceptarComprobacion(general))
        return;
    const QString propuesto = tipoGuardado == 2 ? c_.nombreParcela->text() : QString();
    // The lambda turns whatever path is chosen into the final name with the ".Gml" extension.
    const auto elegido = caja_.guardar(
        QStringLiteral("Introduce un nombre para salvar archivo GML sin extensión"),
        filtroArchivos(QStringLiteral("Archivos GML"), QStringLiteral("Gml")),
        QStringLiteral("Gml"),
        [](const QString& ruta) { return sinExtension(ruta) + QStringLiteral(".Gml"); }, propuesto);
    if (!elegido)
        return;
    // The path is kept without an extension; validarGmlEscrito adds ".Gml" when it reads the file
    // back.
    estado_.ficheros.nombre = elegido->titulo;
    estado_.ficheros.ruta = sinExtension(elegido->ruta);
    if (tipoGuardado == 1)
        generarGmlGeneral(sistema);
    else
        generarGmlIndividual(sistema);
}

trazalia::OpcionesGml Principal::opcionesGml() const {
    return {estado_.decimales, estado_.redondeoEntero};
}

void Principal::generarGmlIndividual(const std::string& sistema) {
    const auto documento = trazalia::gmlParcelaIndividual(conjunto_, sistema, opcionesGml(),
                                                          marcaDe(plataforma_.reloj.ahora()));
    escribirDocumentoGml(documento, trazalia::MENSAJE_GML_PARCELA_CREADO);
}

// The general button writes every parcel in parcel mode, and the current parcel's building in
// building mode.
void Principal::generarGmlGeneral(const std::string& sistema) {
    QPushButton* general = c_.gmlGeneral;
    if (estado_.edificio) {
        general->setToolTip(QStringLiteral("Generar Gml de edificio"));
        const auto carpetas = carpetasProgramaLocales();
        const auto resultado = trazalia::generarGmlEdificio(
            conjunto_, sistema, opcionesGml(), carpetas, rutaLocal(estado_.ficheros.ruta));
        mostrarAvisos(resultado.avisos);
        if (resultado.hecho)
            validarGmlEscrito(trazalia::EsquemaGml::Edificio);
        return;
    }
    general->setToolTip(QStringLiteral("Generar un único Gml de todas las parcelas"));
    const auto documento =
        trazalia::gmlParcelasGeneral(conjunto_, opcionesGml(), marcaDe(plataforma_.reloj.ahora()));
    escribirDocumentoGml(documento, trazalia::MENSAJE_GML_PARCELAS_CREADO);
}

void Principal::escribirDocumentoGml(const trazalia::DocumentoGml& documento,
                                     const char* mensajeExito) {
    // A non-empty rejection is shown, and nothing is written.
    if (!documento.rechazo.empty()) {
        plataforma_.dialogos.mensaje(QString::fromStdString(documento.rechazo));
        return;
    }
    const auto resultado =
        trazalia::escribirGml(rutaLocal(estado_.ficheros.ruta), documento.texto, mensajeExito);
    mostrarAvisos(resultado.avisos);
    if (resultado.hecho)
        validarGmlEscrito(trazalia::EsquemaGml::ParcelaEntrega);
}

// The file just written is read back against the official schemas. It should never fail;
// when it does, the fault is ours and the user must know before delivering the file.
void Principal::validarGmlEscrito(trazalia::EsquemaGml esquema) {
    // If the schemas are not found, that is reported as a failure too, with the error icon.
    const auto esquemas = trazalia::buscarEsquemas(carpetasProgramaLocales());
    const std::filesystem::path fichero = rutaLocal(estado_.ficheros.ruta + QStringLiteral(".Gml"));
    const std::optional<std::string> fallo =
        esquemas ? trazalia::validarConEsquema(fichero, *esquemas, esquema)
                 : std::optional<std::string>("no se encuentran los esquemas oficiales");
    if (fallo)
        plataforma_.dialogos.mensaje(
            QString::fromStdString(trazalia::mensajeEsquemaIncumplido(*fallo)), {}, Icono::Error);
}

// editandoEdificio is set before the mode check, so it is true even when the method returns at the
// message.
void Principal::verDatosEdificio() {
    quitarSeleccion();
    conjunto_.editandoEdificio = true;
    if (!estado_.edificio) {
        plataforma_.dialogos.mensaje(
            QStringLiteral("Debe seleccionar primero la opción de edificio arriba"));
        return;
    }
    FormEdificio formulario(plataforma_, conjunto_, c_.nombreParcela->text(),
                            QString::fromStdString(estado_.sistemaMostrado), this);
    formulario.exec();
}
