#include "ventana/principal.h"

#include "ayuda/form_rich.h"
#include "hoja/exportar_hoja.h"
#include "listado/impresion_listado.h"
#include "programa/ruta_local.h"
#include "rejilla/rejilla_puntos.h"
#include "salidas/dxf/dxf_escritura.h"
#include "salidas/puntos/fichero_puntos.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The listing goes to a workbook opened in the desktop's spreadsheet application. The program
// shows no box for it; when nothing opens the workbook, the status line says where it is.
void Principal::exportarHoja() {
    const QString carpeta = carpetaHojas();
    const ResultadoHoja resultado = ::exportarHoja(
        panel_->rejilla().modelo(), conjunto_.actual(),
        {carpeta, QString::fromStdString(conjunto_.etiquetaParcela(conjunto_.parcelaActual())),
         plataforma_.reloj.ahora()},
        plataforma_.escritorio);
    if (const QString linea = lineaEstadoHoja(resultado, carpeta); !linea.isEmpty())
        c_.estado->setText(linea);
}

// The points go out in the layout shown when it is "N,X,Y", else blank-separated; the list is
// switched to show which.
void Principal::guardarPuntos() {
    if (conjunto_.actual().puntos.empty())
        return;
    QComboBox* separadores = c_.formatos;
    const std::string formato{
        trazalia::formatoEscrituraPuntos(separadores->currentText().toStdString())};
    separadores->setCurrentText(QString::fromStdString(formato));
    const trazalia::FicheroPuntos fichero = trazalia::ficheroPuntos(conjunto_.actual(), formato);
    if (!fichero.rechazo.empty()) {
        plataforma_.dialogos.mensaje(QString::fromStdString(fichero.rechazo));
        return;
    }
    const auto elegido = caja_.guardar(
        QStringLiteral("Introduce un nombre para salvar archivo de puntos sin extensión"),
        filtroArchivos(QStringLiteral("Archivos de puntos"), QStringLiteral("Txt")),
        QStringLiteral("Txt"), [](const QString& ruta) { return ruta; });
    if (!elegido)
        return;
    estado_.ficheros.nombre = elegido->titulo;
    estado_.ficheros.ruta = elegido->ruta;
    const auto guardado = trazalia::escribirFicheroPuntos(rutaLocal(elegido->ruta), fichero);
    mostrarAvisos(guardado.avisos);
}

std::vector<std::filesystem::path> Principal::carpetasProgramaLocales() const {
    std::vector<std::filesystem::path> carpetas;
    for (const QString& carpeta : carpetasPrograma_)
        carpetas.push_back(rutaLocal(carpeta));
    return carpetas;
}

// With "Dibujar todo" ticked the drawing of every parcel; else the current parcel with its
// point numbers, at the height the user gives.
void Principal::guardarDxf() {
    const auto carpetas = carpetasProgramaLocales();
    const trazalia::DestinoDxf destino{carpetas, estado_.ficheros.origen.toStdString(),
                                       carpetas.empty() ? std::filesystem::path() : carpetas[0]};
    trazalia::ResultadoDxf resultado;
    if (estado_.dibujarTodo) {
        resultado = trazalia::dxfTodas(conjunto_, destino);
    } else {
        if (!trazalia::parcelaDibujableDxf(conjunto_))
            return;
        const QString respuesta = plataforma_.dialogos.entrada(
            QString::fromUtf8(trazalia::PREGUNTA_ALTURA_DXF),
            QString::fromUtf8(trazalia::TITULO_ALTURA_DXF),
            QString::fromStdString(trazalia::alturaPropuestaDxf(conjunto_)));
        const auto altura = trazalia::alturaRespondidaDxf(respuesta.toStdString());
        if (!altura)
            return;
        resultado = trazalia::dxfParcela(conjunto_, *altura, destino);
    }
    mostrarAvisos(resultado.avisos);
}

// The help is modeless: one window, brought forward when already open.
void Principal::mostrarAyuda() {
    quitarSeleccion();
    FormRich::mostrar(ayuda_, carpetasPrograma_, this);
}

DatosListado Principal::datosListado() const {
    return {QString::fromStdString(estado_.sistemaMostrado), c_.nombreParcela->text(),
            estado_.decimales, estado_.redondeoEntero, QLocale()};
}

// A click prints; the button's context menu offers the preview first.
void Principal::conectarImpresion() {
    impresionListado_ = std::make_unique<ImpresionListado>(plataforma_.dialogos);
    QPushButton* imprimir = c_.imprimir;
    connect(imprimir, &QPushButton::clicked, this, [this] {
        quitarSeleccion();
        impresionListado_->imprimir(conjunto_, datosListado());
    });
    auto* vistaPrevia = new QAction(QStringLiteral("Vista previa del listado"), imprimir);
    vistaPrevia->setObjectName(QStringLiteral("VistaPreviaListado"));
    connect(vistaPrevia, &QAction::triggered, this,
            [this] { impresionListado_->vistaPrevia(conjunto_, datosListado(), this); });
    imprimir->addAction(vistaPrevia);
    imprimir->setContextMenuPolicy(Qt::ActionsContextMenu);
}
