/*
 * Builds the print-preview dialog. A QPrintPreviewWidget on the printer calls pintar whenever it
 * needs the pages. Above it sits a tool bar made from the ORDENES table, with a page label and a
 * print action, and below it the Imprimir and Cerrar buttons. Both the print action and the
 * Imprimir button accept the dialog, and that acceptance is what mostrarVistaPrevia returns.
 */
#include "listado/vista_previa.h"

#include "ventana/enter_pulsa.h"
#include "ventana/twips.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace {

// The dialog's starting size in twips, turned into pixels for the screen by pixelesDeTwips.
constexpr int ANCHO_VISTA = 12000; // twips
constexpr int ALTO_VISTA = 13500;

struct Orden {
    const char* nombre;
    const char* texto;
    const char* icono;             // of the desktop's theme; without one the button shows its text
    QStyle::StandardPixmap propio; // the style's own, when the theme has none; SP_CustomBase: none
    QKeySequence::StandardKey tecla;
    // A plain function pointer, which the capture-free lambdas in ORDENES convert to.
    void (*hacer)(QPrintPreviewWidget&);
};

void irA(QPrintPreviewWidget& paginas, int pagina) {
    // The target page is kept between 1 and pageCount. The max with 1 keeps the range valid when
    // there are no pages (0 pages gives page 1). From page 3 of 3, "next" asks for 4 and stays on
    // 3.
    paginas.setCurrentPage(std::clamp(pagina, 1, std::max(paginas.pageCount(), 1)));
}

// The table's order is the bar's order. The four zoom entries have no style icon, so without a
// theme icon they show their text.
const Orden ORDENES[] = {
    {"AccionAmpliar", "Ampliar", "zoom-in", QStyle::SP_CustomBase, QKeySequence::ZoomIn,
     [](QPrintPreviewWidget& p) { p.zoomIn(); }},
    {"AccionReducir", "Reducir", "zoom-out", QStyle::SP_CustomBase, QKeySequence::ZoomOut,
     [](QPrintPreviewWidget& p) { p.zoomOut(); }},
    {"AccionAjustarAncho", "Ajustar al ancho", "zoom-fit-width", QStyle::SP_CustomBase,
     QKeySequence::UnknownKey, [](QPrintPreviewWidget& p) { p.fitToWidth(); }},
    {"AccionPaginaEntera", "Página entera", "zoom-fit-best", QStyle::SP_CustomBase,
     QKeySequence::UnknownKey, [](QPrintPreviewWidget& p) { p.fitInView(); }},
    {"AccionPrimera", "Primera página", "go-first", QStyle::SP_MediaSkipBackward,
     QKeySequence::MoveToStartOfDocument, [](QPrintPreviewWidget& p) { irA(p, 1); }},
    {"AccionAnterior", "Página anterior", "go-previous", QStyle::SP_ArrowBack,
     QKeySequence::MoveToPreviousPage, [](QPrintPreviewWidget& p) { irA(p, p.currentPage() - 1); }},
    {"AccionSiguiente", "Página siguiente", "go-next", QStyle::SP_ArrowForward,
     QKeySequence::MoveToNextPage, [](QPrintPreviewWidget& p) { irA(p, p.currentPage() + 1); }},
    {"AccionUltima", "Última página", "go-last", QStyle::SP_MediaSkipForward,
     QKeySequence::MoveToEndOfDocument, [](QPrintPreviewWidget& p) { irA(p, p.pageCount()); }},
};

QAction* anadirOrden(QToolBar& barra, const QString& nombre, const QString& texto,
                     const char* icono, QStyle::StandardPixmap propio = QStyle::SP_CustomBase) {
    const QIcon delEstilo =
        propio == QStyle::SP_CustomBase ? QIcon() : barra.style()->standardIcon(propio);
    // fromTheme falls back to the style's icon. When that is null too, the button shows the text.
    QAction* accion =
        barra.addAction(QIcon::fromTheme(QString::fromLatin1(icono), delEstilo), texto);
    accion->setObjectName(nombre);
    accion->setToolTip(texto);
    return accion;
}

QToolBar* crearBarra(QDialog& dialogo, QPrintPreviewWidget& paginas) {
    auto* barra = new QToolBar(&dialogo);
    barra->setObjectName(QStringLiteral("BarraVistaPrevia"));
    auto* pagina = new QLabel(barra);
    pagina->setObjectName(QStringLiteral("PaginaVistaPrevia"));
    pagina->setContentsMargins(8, 0, 8, 0);
    // Scrolling through the pages says so; moving to one from the bar does not.
    const auto rotular = [&paginas, pagina] {
        // For example "Página 2 de 5".
        pagina->setText(
            QStringLiteral("Página %1 de %2").arg(paginas.currentPage()).arg(paginas.pageCount()));
    };
    QObject::connect(&paginas, &QPrintPreviewWidget::previewChanged, pagina, rotular);
    for (const Orden& orden : ORDENES) {
        // nombre is a const char*, so the text is compared through string_view rather than by
        // pointer.
        if (orden.nombre == std::string_view("AccionPrimera"))
            barra->addSeparator();
        QAction* accion = anadirOrden(*barra, QString::fromLatin1(orden.nombre),
                                      QString::fromUtf8(orden.texto), orden.icono, orden.propio);
        // UnknownKey leaves the two fit commands without a shortcut.
        accion->setShortcut(orden.tecla);
        QObject::connect(accion, &QAction::triggered, &paginas,
                         [&paginas, rotular, hacer = orden.hacer] {
                             hacer(paginas);
                             // The label is refreshed here because moving from the bar does not
                             // update it through previewChanged.
                             rotular();
                         });
    }
    barra->addWidget(pagina);
    barra->addSeparator();
    QAction* imprimir = anadirOrden(*barra, QStringLiteral("AccionImprimir"),
                                    QStringLiteral("Imprimir..."), "document-print");
    imprimir->setShortcut(QKeySequence::Print);
    // This does what the Imprimir button below does.
    QObject::connect(imprimir, &QAction::triggered, &dialogo, &QDialog::accept);
    return barra;
}

QDialogButtonBox* crearBotones(QDialog& dialogo) {
    auto* botones = new QDialogButtonBox(&dialogo);
    botones->addButton(QStringLiteral("Imprimir..."), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("BotonImprimirVista"));
    botones->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BotonCerrarVista"));
    QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    return botones;
}

} // namespace

bool mostrarVistaPrevia(QPrinter& impresora, const std::function<void(QPrinter*)>& pintar,
                        QWidget* padre) {
    QDialog dialogo(padre);
    dialogo.setObjectName(QStringLiteral("VistaPreviaListado"));
    dialogo.setWindowTitle(QStringLiteral("Vista previa del listado de coordenadas"));
    // The widget is a child of the dialog, so it is destroyed with the dialog when this function
    // returns.
    auto* paginas = new QPrintPreviewWidget(&impresora, &dialogo);
    paginas->setObjectName(QStringLiteral("PaginasListado"));
    QObject::connect(paginas, &QPrintPreviewWidget::paintRequested, &dialogo, pintar);
    auto* disposicion = new QVBoxLayout(&dialogo);
    QToolBar* barra = crearBarra(dialogo, *paginas);
    disposicion->addWidget(barra);
    disposicion->addWidget(paginas);
    disposicion->addWidget(crearBotones(dialogo));
    paginas->fitToWidth();
    pulsarConEnter(dialogo);
    // Wide enough for the whole bar at any density.
    const QMargins margenes = disposicion->contentsMargins();
    // The width is the larger of 12000 twips and the bar's preferred width plus the layout's side
    // margins, so the whole bar fits. The height is 13500 twips.
    dialogo.resize(std::max(pixelesDeTwips(dialogo, ANCHO_VISTA),
                            barra->sizeHint().width() + margenes.left() + margenes.right()),
                   pixelesDeTwips(dialogo, ALTO_VISTA));
    // Modal; true only when the dialog was accepted.
    return dialogo.exec() == QDialog::Accepted;
}
