#include "rejilla/rejilla_puntos.h"

#include "rejilla/modelo_rejilla.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <array>

namespace {

struct Columna {
    const char* titulo;
    int anchoTwips;
    Qt::Alignment alineacion;
};

constexpr std::array<Columna, ModeloRejilla::COLUMNAS> COLUMNAS_REJILLA = {{
    {"   Nº", 600, Qt::AlignHCenter | Qt::AlignVCenter},
    {"    COOR. X", 1360, Qt::AlignRight | Qt::AlignTop},
    {"    COOR. Y", 1360, Qt::AlignRight | Qt::AlignTop},
}};

constexpr int TWIPS_POR_PULGADA = 1440;
constexpr int PRIMERA_PAGINA = 22; // positions up to here are in view from the top
constexpr int FILAS_POR_PAGINA = 23;
constexpr int MARGEN_FILA = 4; // pixels of a row's height beyond its text

} // namespace

RejillaPuntos::RejillaPuntos(QTableView* vista)
    : vista_(vista)
    , modelo_(new ModeloRejilla(FILAS_INICIALES, vista)) {
    modelo_->ponerFondoDefecto(QColor(COLOR_NORMAL));
    vista_->setModel(modelo_);
    // The marks are the selection the user sees; the view's own would only add a second one.
    vista_->setSelectionMode(QAbstractItemView::NoSelection);
    vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows per scroll step: a scroll position is then a row, as the page rule expects.
    vista_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    vista_->setWordWrap(false);
    QHeaderView* lateral = vista_->verticalHeader();
    lateral->hide();
    lateral->setSectionResizeMode(QHeaderView::Fixed);
    lateral->setMinimumSectionSize(1);
    lateral->setDefaultSectionSize(vista_->fontMetrics().height() + MARGEN_FILA);
    QHeaderView* titulos = vista_->horizontalHeader();
    titulos->setSectionResizeMode(QHeaderView::Fixed);
    titulos->setHighlightSections(false);
    titulos->setStretchLastSection(false);
    titulos->setMinimumSectionSize(1); // the widths are the design's, not the style's least
    // Titles and widths before anything is listed: the empty grid looks as a full one does.
    prepararRejilla();
}

void RejillaPuntos::prepararRejilla() {
    modelo_->limpiar();
    for (int c = 0; c < ModeloRejilla::COLUMNAS; ++c) {
        const Columna& columna = COLUMNAS_REJILLA[static_cast<std::size_t>(c)];
        modelo_->ponerAlineacion(c, columna.alineacion);
        modelo_->ponerTexto(0, c, QString::fromUtf8(columna.titulo));
        vista_->setColumnWidth(
            c, qRound(columna.anchoTwips * vista_->logicalDpiX() / double(TWIPS_POR_PULGADA)));
    }
}

int RejillaPuntos::filas() const {
    return modelo_->filas();
}

void RejillaPuntos::ponerFilas(int filas) {
    modelo_->ponerFilas(filas);
}

void RejillaPuntos::reglaPagina(int posicion) {
    if (posicion > PRIMERA_PAGINA)
        ponerFilaSuperior(posicion - posicion % FILAS_POR_PAGINA);
}

void RejillaPuntos::desplazar(trazalia::PeticionDesplazamiento peticion) {
    if (peticion == trazalia::PeticionDesplazamiento::Nada)
        return;
    QScrollBar* barra = vista_->verticalScrollBar();
    if (peticion == trazalia::PeticionDesplazamiento::Arriba)
        barra->setValue(barra->minimum());
    else
        barra->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

int RejillaPuntos::filaSuperior() const {
    return vista_->verticalScrollBar()->value() + 1;
}

void RejillaPuntos::ponerFilaSuperior(int fila) {
    vista_->verticalScrollBar()->setValue(fila - 1);
}

void RejillaPuntos::ponerFilaActual(int fila) {
    if (fila >= 1 && fila < filas())
        vista_->setCurrentIndex(modelo_->index(fila - 1, 0));
}

void RejillaPuntos::marcarFila(int posicion, bool marcada) {
    const QColor color = marcada ? colorMarca() : QColor(COLOR_NORMAL);
    const int fila = filaDePosicion(posicion);
    for (int c = 0; c < ModeloRejilla::COLUMNAS; ++c)
        modelo_->ponerFondo(fila, c, color);
}

void RejillaPuntos::quitarSeleccion(trazalia::EstadoSeleccion& estado) {
    marcarFila(estado.filaResaltada, false);
    estado.filaSeleccionada = 0;
}

QColor RejillaPuntos::colorMarca() const {
    return vista_->palette().color(QPalette::Active, QPalette::Highlight);
}

// The last row becomes current and is scrolled into view, which leaves the end of the list
// showing unless the listing's scroll request says otherwise.
void RejillaPuntos::irAlFinal() {
    const int ultima = filas() - 1;
    ponerFilaActual(ultima);
    ponerFilaSuperior(ultima);
}
