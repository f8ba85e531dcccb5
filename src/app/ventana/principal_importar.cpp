#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "import/importacion.h"
#include "model/numeros.h"
#include "programa/ruta_local.h"
#include "rejilla/modelo_rejilla.h"
#include "rejilla/rejilla_puntos.h"
#include "ventana/pregunta_formato.h"
#include "ventana/textos_principal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Reads from the layer the program looks for; when the drawing has no ring there, asks on which
// of the layers that have some the parcels (or islands) lie, and reads that one. When the user
// cancels nothing is read and nothing more is said.
template <class Leer>
auto leerEligiendoCapa(Dialogos& dialogos, std::string_view capa, const QString& que, Leer leer) {
    auto resultado = leer(capa);
    const std::vector<trazalia::CapaConAnillos> capas = resultado.capasConAnillos;
    if (capas.empty())
        return resultado;
    QStringList opciones;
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
        resultado.avisos.clear();
        return resultado;
    }
    return leer(capas[static_cast<std::size_t>(*elegida)].nombre);
}

} // namespace

void Principal::importarDibujo() {
    quitarSeleccion();
    NombreFichero_.clear();
    control<QLabel>("Label15")->setText(LISTADO_DE_PUNTOS);
    pantallaDibujo()->setNumerosOcultos(false);
    if (conjunto_.numParcelas() >= 1 && conjunto_.actual().puntos.size() >= 3) {
        const Respuesta respuesta = plataforma_.dialogos.mensaje(
            QStringLiteral("Si abre un nuevo dibujo se eliminará el existente.  ¿Esta seguro?"),
            QStringLiteral("¡Aviso de Trazalia!"), Icono::Aviso, Botones::AceptarCancelar);
        if (respuesta != Respuesta::Aceptar)
            return;
    }
    reiniciarVentana();
    abrirYLeer();
}

void Principal::agregarParcela() {
    quitarSeleccion();
    if (conjunto_.parcela(conjunto_.numParcelas()).puntos.empty())
        return;
    if (conjunto_.numParcelas() > trazalia::MAX_PARCELAS) {
        plataforma_.dialogos.mensaje(
            QStringLiteral("Número de parcelas excesitas. Contacte con el autor del programa"));
        return;
    }
    modoAgregar_ = true;
    control<QLabel>("Label6")->clear();
    control<QLabel>("Label1")->clear();
    control<QLineEdit>("TextRefCatastral")->clear();
    conjunto_.actual().sistemaReferencia =
        control<QComboBox>("ComboReferencia")->currentText().toStdString();
    estado_.empezarDibujo();
    conjunto_.modoMezcla = false;
    abrirYLeer();
}

void Principal::cargarMezcla() {
    quitarSeleccion();
    if (conjunto_.actual().puntos.empty())
        return;
    conjunto_.modoMezcla = true;
    abrirYLeer();
}

std::optional<FicheroElegido> Principal::elegirFicheroEntrada() {
    const bool dxf = control<QComboBox>("ComboFichero")->currentText() == QStringLiteral("DXF");
    const QString extension = dxf ? QStringLiteral("Dxf") : QStringLiteral("Txt");
    auto elegido = caja_.abrir(QStringLiteral("Abrir archivo"),
                               filtroArchivos(QStringLiteral("Archivos"), extension), extension);
    if (elegido) {
        NombreFichero_ = elegido->titulo;
        RutaFichero_ = elegido->carpeta;
    }
    return elegido;
}

void Principal::abrirYLeer() {
    if (NombreFichero_.isEmpty())
        control<QLabel>("Label15")->setText(LISTADO_DE_PUNTOS);
    const auto elegido = elegirFicheroEntrada();
    if (!elegido)
        return;
    for (const char* nombre : {"BotonGrabarRGA", "AbrirIsla", "BotonAgregar", "VerIslas"})
        control<QWidget>(nombre)->setEnabled(true);
    rutaOrigen_ = elegido->ruta;
    mostrarReferenciaDefecto();
    elegirOpcion("Option1");
    for (const char* nombre : {"BotonDxf", "Guardar"})
        control<QWidget>(nombre)->setEnabled(true);
    estado_.peticionDesplazamiento = trazalia::PeticionDesplazamiento::Arriba;

    leerFicheroParcelas(elegido->ruta);
    mostrarLectura();
}

void Principal::leerFicheroParcelas(const QString& ruta) {
    const std::string tipo = control<QComboBox>("ComboFichero")->currentText().toStdString();
    if (tipo != trazalia::TIPO_FICHERO_DXF) {
        terminarLectura(leerPuntosPreguntando([&](const trazalia::FormaLectura& forma) {
            return trazalia::ResultadoLectura(trazalia::leerParcelasFichero(
                conjunto_, rutaLocal(ruta), tipo, forma, modoAgregar_));
        }));
        return;
    }
    const auto resultado =
        leerEligiendoCapa(plataforma_.dialogos, trazalia::CAPA_PARCELAS,
                          QStringLiteral("las parcelas"), [&](std::string_view capa) {
                              return trazalia::leerParcelasFichero(conjunto_, rutaLocal(ruta), tipo,
                                                                   {}, modoAgregar_, capa);
                          });
    modoAgregar_ = false;
    if (resultado.dibujarTodo)
        control<QCheckBox>("Check")->setChecked(*resultado.dibujarTodo);
    terminarLectura(resultado);
}

// A point file is read in the layout the list shows. When that layout does not read it and
// others do, the user is asked; the file is then read as accepted, and the list shows the
// layout that read it.
trazalia::ResultadoLectura Principal::leerPuntosPreguntando(
    const std::function<trazalia::ResultadoLectura(const trazalia::FormaLectura&)>& leer) {
    auto* separadores = control<QComboBox>("ComboSeparadores");
    trazalia::ResultadoLectura resultado = leer({separadores->currentText().toStdString()});
    if (!resultado.propuesta)
        return resultado;
    const auto aceptada = preguntarFormaLectura(plataforma_.dialogos, *resultado.propuesta);
    if (!aceptada)
        return resultado;
    separadores->setCurrentText(QString::fromStdString(aceptada->formato));
    ajustes_.FormatoPuntos = aceptada->formato;
    guardarAjustes();
    return leer(*aceptada);
}

// What every read ends with: its messages, and "Dibujar todo" available once something is in.
void Principal::terminarLectura(const trazalia::ResultadoLectura& resultado) {
    mostrarAvisos(resultado.avisos);
    if (resultado.leido)
        control<QCheckBox>("Check")->setEnabled(true);
}

void Principal::mostrarLectura() {
    const trazalia::Parcela& parcela = conjunto_.actual();
    if (parcela.puntos.size() > 22)
        rejilla_->ponerFilas(int(parcela.puntos.size()) + 1);
    prepararRejilla();
    llenarRejilla();
    pantallaDibujo()->setZoomDibujo(1);
    control<QLabel>("Label6")->setText(ESTADO_PARCELA_INDIVIDUAL);
    const bool dibujarTodo = control<QCheckBox>("Check")->isChecked();
    if (!parcela.puntos.empty()) {
        calcularSuperficie();
        redibujar();
        if (dibujarTodo && !NombreFichero_.isEmpty())
            control<QLabel>("Label15")->setText(NombreFichero_);
    }
    if (!dibujarTodo)
        control<QWidget>("GuardarI")->setEnabled(true);
    listarParcelasPorOpcion();
    trazalia::asignarSistema(conjunto_,
                             control<QComboBox>("ComboReferencia")->currentText().toStdString());
    elegirOpcion("OptionParcela");
    if (conjunto_.numParcelas() <= 1 || modoAgregar_) {
        for (const char* nombre :
             {"TextRefCatastral", "BotonImprimir", "Exportar", "BotonGuardar", "BotonSuperficie",
              "Interseccion", "BotonCargar", "BotonRenumerar"})
            control<QWidget>(nombre)->setEnabled(true);
    } else {
        control<QLabel>("Label6")->setText(ESTADO_VARIAS_PARCELAS);
    }
    if (conjunto_.NumDecimales == 2 || conjunto_.NumDecimales == 3)
        control<QRadioButton>(conjunto_.NumDecimales == 2 ? "Option2d" : "Option3d")
            ->setChecked(true);
    control<QLabel>("Label5")->setText(QStringLiteral("Parcelas:  ") +
                                       QString::fromStdString(trazalia::textoNumero(
                                           static_cast<double>(conjunto_.numParcelas()))));
}

void Principal::mostrarReferenciaDefecto() {
    ajustes_.ReferenciaDefecto = trazalia::sistemaImportacion(ajustes_.ReferenciaDefecto);
    control<QComboBox>("ComboReferencia")
        ->setCurrentText(QString::fromStdString(ajustes_.ReferenciaDefecto));
}

// After an import the list names each parcel by the option shown in the window, or by its
// number with a leading blank, and shows the last parcel.
void Principal::listarParcelasPorOpcion() {
    const bool referencia = nombraPorReferencia();
    const auto etiqueta = [&](int i) {
        const trazalia::Parcela& p = conjunto_.parcela(i);
        const std::string& nombre = referencia ? p.refCatastral : p.identificativo;
        return QString::fromStdString(nombre.empty() ? trazalia::textoNumero(double(i)) : nombre);
    };
    auto* lista = control<QComboBox>("ComboParcelas");
    lista->clear();
    for (int i = 1; i <= conjunto_.numParcelas(); ++i)
        lista->addItem(etiqueta(i));
    lista->setCurrentIndex(conjunto_.numParcelas() - 1);
}

void Principal::importarIslas() {
    quitarSeleccion();
    if (control<QRadioButton>("OptionEdificio")->isChecked()) {
        plataforma_.dialogos.mensaje(
            QStringLiteral("Por ahora no se admiten islas en Gml de edificio"));
        return;
    }
    if (control<QCheckBox>("Check")->isChecked()) {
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
    const auto elegido = elegirFicheroEntrada();
    if (!elegido)
        return;
    elegirOpcion("Option2");
    const std::string tipo = control<QComboBox>("ComboFichero")->currentText().toStdString();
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
    if (!conjunto_.actual().puntos.empty()) {
        prepararRejilla();
        calcularSuperficie();
        redibujar();
        listarIslas();
    }
}

void Principal::reiniciarVentana() {
    conjunto_.vaciarConjunto();
    control<QComboBox>("ComboParcelas")->clear();
    control<QLineEdit>("TextRefCatastral")->clear();
    elegirOpcion("OptionReferencia");
    control<QComboBox>("ComboFichero")->clear();
    control<QComboBox>("ComboSeparadores")->clear();
    mostrarAjustes();
    control<QComboBox>("ComboReferencia")->clear();
    control<QComboBox>("ComboReferencia")->addItems(SISTEMAS_REFERENCIA);
    control<QComboBox>("ComboSeparadores")->setEnabled(ajustes_.TipoFichero != "DXF");
    if (control<QCheckBox>("Check")->isChecked())
        control<QLabel>("Label15")->setText(NombreFichero_);
    control<QLabel>("Label6")->clear();
    control<QLabel>("Label1")->clear();
    estado_.empezarDibujo();
    habilitarGrupo(botonesFila(), false);
    pantallaDibujo()->limpiar();
    rejilla_->modelo().limpiar();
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
    for (const trazalia::Aviso& aviso : avisos) {
        plataforma_.dialogos.mensaje(QString::fromStdString(aviso.texto),
                                     QString::fromStdString(aviso.titulo), iconoDe(aviso.tipo));
    }
}
