#pragma once

#include "comprobacion/hallazgo.h"
#include "gml/validacion_esquema.h"
#include "historial/historial.h"

#include "gml/gml_parcela.h"
#include "import/lector_puntos.h"
#include "io/ajustes_version.h"
#include "listado/impresion_listado.h"
#include "model/conjunto_parcelas.h"
#include "plataforma/dialogos.h"
#include "ventana/caja_comun.h"
#include "ventana/controles_principal.h"
#include "ventana/estado_ventana.h"
#include "ventana/panel_puntos.h"

#include "programa/copia_recuperacion.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class AlmacenAjustes;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class PantallaDibujo;
class FormRich;

inline constexpr float VersionPrograma = 2.22f;

// The main window: the document, its parcel list, point panel and drawing, and every command.
// Each control carries its name as object name, so tests and later commands find it.
class VentanaHallazgos;

class Principal : public QWidget {
    Q_OBJECT

public:
    // carpetasPrograma: where the files the program ships with are looked up, in order.
    Principal(Plataforma plataforma, AlmacenAjustes& almacen, const trazalia::Ajustes& ajustes,
              const QStringList& carpetasPrograma, QWidget* padre = nullptr);

    trazalia::ConjuntoParcelas& conjunto() { return conjunto_; }
    const trazalia::Ajustes& ajustes() const { return ajustes_; }
    bool vistaIslas() const { return panel_->seleccion().vistaIslas; }
    const QString& nombreFichero() const { return estado_.ficheros.nombre; }
    const QString& rutaFichero() const { return estado_.ficheros.ruta; }
    const QString& rutaOrigen() const { return estado_.ficheros.origen; }
    const QString& rutaRga() const { return estado_.ficheros.rutaRga; }

    // Runs the parcel list's click as if the user chose that position (-1: nothing chosen).
    void seleccionarParcela(int posicionLista);
    void rellenarListaParcelas();
    void calcularSuperficie();
    // The refresh every point command ends with: listing, area and drawing, scrolled for the
    // position the command acted on.
    void refrescoCompleto(int posicion);
    // Opens a file given on the command line or dropped on the window as its command would,
    // with the same questions: a project as "Abrir RGA"; a drawing, a GML or a point file as
    // "Importar dibujo", with the file type its extension names.
    void abrirFichero(const QString& ruta);
    // Whether the document differs from what was last saved or opened.
    bool hayCambios() const;
    // At start: the work of a program that ended without saving, offered to the user.
    void ofrecerRecuperacion();
    ~Principal() override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void mostrarDocumento(unsigned que);
    // Every control's enabled state, from the document and the window's state.
    void actualizarHabilitados();

    // History: a command that changes the document runs as one step that can be undone.
    enum class Alcance { Parcela, Conjunto };
    void enPaso(Alcance alcance, const std::string& descripcion, const std::function<void()>& orden,
                bool agrupar = false);
    void enPasoDeParcela(int numero, const std::string& descripcion,
                         const std::function<void()>& orden, bool agrupar = false);
    void ejecutarPaso(const std::function<void()>& orden, bool agrupar);
    void conectarHistorial();
    void deshacer();
    void rehacer();
    void mostrarTrasHistorial();
    void mostrarHistorial();
    void empezarHistoria(bool guardada);
    void marcarGuardado();
    QString nombreDelTrabajo() const;
    bool puedeDescartarse();
    bool guardarEnSitio();

    // Recovery copy
    void conectarRecuperacion();
    void seguirCambiosParaCopia();
    void escribirCopia();
    bool recuperar(const QString& ruta);

    // Building the window
    void crearControles();
    void crearBandaSuperior();
    void crearOpciones();
    void crearColumnaPuntos();
    void crearZonaTrabajo();
    void resolverControles();
    QPushButton* crearBoton(const char* nombre, const char* titulo, const char* ayuda);
    QRadioButton* crearOpcion(QWidget* marco, const char* nombre, const char* titulo,
                              const char* ayuda = "");
    QLabel* crearEtiqueta(const char* nombre, const QString& texto);
    QComboBox* crearLista(const char* nombre);
    void cargar();
    void mostrarAjustes();
    void conectarEventos();
    void conectarOpciones();

    // Layout, in the twips the window was designed in
    int px(int twips) const;
    int twips(int pixeles) const;
    void colocar(QWidget* control, int izquierda, int arriba, int ancho, int alto);
    void colocarDisenio();
    void aplicarDisposicion();
    QRect twipsDe(const QWidget* control) const;
    void moverIzquierda(const char* nombre, int izquierda);
    void moverArriba(const char* nombre, int arriba);
    // The control of that name; every name asked for is created with the window.
    QWidget* porNombre(const char* nombre) const;

    // Options: the user's choices (al...) and the program's (poner...), which change the
    // state, show it, and do what the user's choice would when the option changes.
    void alElegirModo(bool edificio);
    void alElegirVista(Vista vista);
    void alElegirDecimales(int decimales);
    void alElegirRedondeo(bool entero);
    void alElegirTipoFichero();
    void elegirTipoFichero(const QString& tipo);
    void alElegirSeparadores();
    void alElegirReferencia();
    void ponerModo(bool edificio);
    void ponerVista(Vista vista);
    void ponerNombrePor(bool referencia);
    void mostrarVista(Vista vista);
    void mostrarDecimales(int decimales);
    void mostrarSistema(const std::string& sistema);
    void mostrarSistemas();
    void guardarAjustes();
    QString titulo(const QString& clase) const;

    // Parcels
    void eliminarParcela();
    void mostrarNombreParcela();
    void mostrarCuentaParcelas(const char* prefijo, int cuenta);

    // Import
    void importarDibujo();
    void agregarParcela();
    void cargarMezcla();
    void importarIslas();
    void abrirYLeer();
    void leerElegido(const FicheroElegido& elegido);
    std::string tipoFichero() const;
    std::optional<FicheroElegido> elegirFicheroEntrada();
    void leerFicheroParcelas(const QString& ruta);
    trazalia::ResultadoLectura leerPuntosPreguntando(
        const std::function<trazalia::ResultadoLectura(const trazalia::FormaLectura&)>& leer);
    void terminarLectura(const trazalia::ResultadoLectura& resultado);
    void mostrarLectura();
    void habilitarEdicionTrasLectura();
    void mostrarParcelasLeidas();
    void mostrarReferenciaDefecto();
    void listarParcelasPorOpcion();
    void reiniciarVentana();
    void mostrarAvisos(const std::vector<trazalia::Aviso>& avisos);

    // Grid and drawing
    void quitarSeleccion();
    void prepararRejilla();
    void llenarRejilla();
    void listarIslas();
    void redibujar();
    void ponerDibujarTodo(bool marcada);
    void alMarcarDibujarTodo(bool marcada);
    void mostrarTodasLasParcelas();
    void mostrarParcelaSola();

    // Point panel
    void crearPanelPuntos();
    void mensaje(const std::string& texto);

    // Intersection, merge, islands and declared area
    void crearInterseccion();
    void fusionarParcelas();
    void verIslas();
    void eliminarIslas();
    void ajustarSuperficie();

    // GML export
    std::optional<QString> comprobarParcelasExportables(bool todas) const;
    std::optional<QString> problemaDeExportacion(bool general) const;
    void guardarGml(int tipoGuardado);
    std::vector<trazalia::Hallazgo> comprobarGeometria(bool general);
    void mostrarHallazgos(const std::vector<trazalia::Hallazgo>& hallazgos);
    void comprobar();
    bool aceptarComprobacion(bool general);
    void irAHallazgo(const trazalia::Hallazgo& hallazgo);
    void marcarFilasDe(const trazalia::Hallazgo& hallazgo);
    trazalia::OpcionesGml opcionesGml() const;
    void generarGmlIndividual(const std::string& sistema);
    void generarGmlGeneral(const std::string& sistema);
    void escribirDocumentoGml(const trazalia::DocumentoGml& documento, const char* mensajeExito);
    void validarGmlEscrito(trazalia::EsquemaGml esquema);
    void verDatosEdificio();

    // Other outputs
    void exportarHoja();
    void guardarPuntos();
    std::vector<std::filesystem::path> carpetasProgramaLocales() const;
    void guardarDxf();
    void mostrarAyuda();
    DatosListado datosListado() const;
    void conectarImpresion();

    // Project file
    void grabarRga();
    void abrirRga();
    void mostrarProyectoCargado();

    // Parcel name
    void conectarIdentificador();
    void cambioRef();
    void teclaRef();
    void comprobarCaracteres();
    void alElegirNombre(bool referencia);
    void copiarReferencia();

    // Exit
    void salir();

    Plataforma plataforma_;
    AlmacenAjustes& almacen_;
    trazalia::Ajustes ajustes_;
    trazalia::ConjuntoParcelas conjunto_;
    EstadoVentana estado_;
    ControlesPrincipal c_{};
    std::unique_ptr<PanelPuntos> panel_;
    CajaComun caja_;
    bool ignorarCambioRef_ = false;
    bool modoAgregar_ = false;              // until the next DXF read ends
    VentanaHallazgos* hallazgos_ = nullptr; // made the first time a check is shown
    std::vector<int> filasMarcadas_;        // point rows a finding marked
    QStringList carpetasPrograma_;
    QPointer<FormRich> ayuda_; // the help window, while it is open
    std::unique_ptr<ImpresionListado> impresionListado_;
    // The controls actualizarHabilitados sets, in its order, with the state last given.
    std::vector<std::pair<QWidget*, std::optional<bool>>> habilitables_;
    trazalia::Historial historial_;
    std::optional<std::uint64_t> versionGuardada_{0}; // nothing: the work was never saved
    bool cierreAceptado_ = false; // the exit command already asked about unsaved work
    bool pasoAbierto_ = false;    // a command runs as a step of the history
    CopiaRecuperacion recuperacion_;
    QTimer temporizadorCopia_;
    bool copiaTrasLectura_ = false; // a file was read: the copy is written at once
};
