#include "ventana/principal.h"

#include "model/numeros.h"
#include "programa/ruta_local.h"
#include "proyecto/proyecto_rga.h"
#include "rejilla/rejilla_puntos.h"
#include "ventana/textos_principal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void Principal::grabarRga() {
    quitarSeleccion();
    if (conjunto_.numParcelas() == 1 && conjunto_.parcela(1).puntos.empty())
        return;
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
    NombreFichero_ = elegido->titulo;
    RutaFichero_ = elegido->ruta;
    RutaRga_ = QString::fromStdString(trazalia::rutaRga(elegido->ruta.toStdString()));
    const auto resultado =
        trazalia::guardarProyecto(rutaLocal(rutaProyecto(elegido->ruta)), conjunto_);
    mostrarAvisos(resultado.avisos);
}

// The project replaces the document only once it has been read whole: a file that does not
// fit the format leaves the work on screen as it was.
void Principal::abrirRga() {
    quitarSeleccion();
    NombreFichero_.clear();
    control<QLabel>("Label15")->setText(LISTADO_DE_PUNTOS);
    if (!(conjunto_.parcela(1).puntos.empty() && conjunto_.numParcelas() < 2)) {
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
    NombreFichero_ = elegido->titulo;
    RutaFichero_ = elegido->carpeta;
    auto carga = trazalia::cargarProyecto(rutaLocal(elegido->ruta));
    if (!carga.conjunto) {
        plataforma_.dialogos.mensaje(QString::fromStdString(carga.mensaje), {}, Icono::Error);
        return;
    }
    reiniciarVentana();
    conjunto_ = std::move(*carga.conjunto);
    rutaOrigen_ = elegido->ruta;
    mostrarProyectoCargado();
}

void Principal::mostrarProyectoCargado() {
    const bool varias = conjunto_.numParcelas() >= 2;
    rellenarListaParcelas();
    control<QCheckBox>("Check")->setEnabled(true);
    control<QCheckBox>("Check")->setChecked(varias);
    if (varias && !NombreFichero_.isEmpty())
        control<QLabel>("Label15")->setText(NombreFichero_);
    if (conjunto_.NumDecimales == 2 || conjunto_.NumDecimales == 3)
        control<QRadioButton>(conjunto_.NumDecimales == 2 ? "Option2d" : "Option3d")
            ->setChecked(true);
    control<QLabel>("Label5")->setText(QStringLiteral("Parcelas:  ") +
                                       QString::fromStdString(trazalia::textoNumero(
                                           static_cast<double>(conjunto_.numParcelas()))));
    for (const char* nombre :
         {"BotonDxf", "BotonGrabarRGA", "AbrirIsla", "BotonAgregar", "VerIslas"})
        control<QWidget>(nombre)->setEnabled(true);
    control<QWidget>("GuardarI")->setEnabled(!varias);
    if (!varias) {
        trazalia::Parcela& parcela = conjunto_.actual();
        control<QComboBox>("ComboReferencia")
            ->setCurrentText(QString::fromStdString(parcela.sistemaReferencia));
        ignorarCambioRef_ = true;
        mostrarNombreParcela();
        prepararRejilla();
        llenarRejilla();
        calcularSuperficie();
        habilitarGrupo(controlesParcela(), true);
        for (const char* nombre : {"Interseccion", "BotonCargar", "BotonRenumerar"})
            control<QWidget>(nombre)->setEnabled(true);
        control<QWidget>("Guardar")->setEnabled(!parcela.esEdificio);
    }
    redibujar();
}
