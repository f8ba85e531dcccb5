#include "listado/vista_previa.h"

#include "ventana/enter_pulsa.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct Orden {
    const char* nombre;
    const char* texto;
    const char* icono; // of the desktop's theme; without one the button shows its text
    QKeySequence::StandardKey tecla;
    void (*hacer)(QPrintPreviewWidget&);
};

void irA(QPrintPreviewWidget& paginas, int pagina) {
    paginas.setCurrentPage(std::clamp(pagina, 1, std::max(paginas.pageCount(), 1)));
}

const Orden ORDENES[] = {
    {"AccionAmpliar", "Ampliar", "zoom-in", QKeySequence::ZoomIn,
     [](QPrintPreviewWidget& p) { p.zoomIn(); }},
    {"AccionReducir", "Reducir", "zoom-out", QKeySequence::ZoomOut,
     [](QPrintPreviewWidget& p) { p.zoomOut(); }},
    {"AccionAjustarAncho", "Ajustar al ancho", "zoom-fit-width", QKeySequence::UnknownKey,
     [](QPrintPreviewWidget& p) { p.fitToWidth(); }},
    {"AccionPaginaEntera", "Página entera", "zoom-fit-best", QKeySequence::UnknownKey,
     [](QPrintPreviewWidget& p) { p.fitInView(); }},
    {"AccionPrimera", "Primera página", "go-first", QKeySequence::MoveToStartOfDocument,
     [](QPrintPreviewWidget& p) { irA(p, 1); }},
    {"AccionAnterior", "Página anterior", "go-previous", QKeySequence::MoveToPreviousPage,
     [](QPrintPreviewWidget& p) { irA(p, p.currentPage() - 1); }},
    {"AccionSiguiente", "Página siguiente", "go-next", QKeySequence::MoveToNextPage,
     [](QPrintPreviewWidget& p) { irA(p, p.currentPage() + 1); }},
    {"AccionUltima", "Última página", "go-last", QKeySequence::MoveToEndOfDocument,
     [](QPrintPreviewWidget& p) { irA(p, p.pageCount()); }},
};

QAction* anadirOrden(QToolBar& barra, const QString& nombre, const QString& texto,
                     const char* icono) {
    QAction* accion = barra.addAction(QIcon::fromTheme(QString::fromLatin1(icono)), texto);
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
        pagina->setText(
            QStringLiteral("Página %1 de %2").arg(paginas.currentPage()).arg(paginas.pageCount()));
    };
    QObject::connect(&paginas, &QPrintPreviewWidget::previewChanged, pagina, rotular);
    for (const Orden& orden : ORDENES) {
        if (orden.nombre == std::string_view("AccionPrimera"))
            barra->addSeparator();
        QAction* accion = anadirOrden(*barra, QString::fromLatin1(orden.nombre),
                                      QString::fromUtf8(orden.texto), orden.icono);
        accion->setShortcut(orden.tecla);
        QObject::connect(accion, &QAction::triggered, &paginas,
                         [&paginas, rotular, hacer = orden.hacer] {
                             hacer(paginas);
                             rotular();
                         });
    }
    barra->addWidget(pagina);
    barra->addSeparator();
    QAction* imprimir = anadirOrden(*barra, QStringLiteral("AccionImprimir"),
                                    QStringLiteral("Imprimir..."), "document-print");
    imprimir->setShortcut(QKeySequence::Print);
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
    auto* paginas = new QPrintPreviewWidget(&impresora, &dialogo);
    paginas->setObjectName(QStringLiteral("PaginasListado"));
    QObject::connect(paginas, &QPrintPreviewWidget::paintRequested, &dialogo, pintar);
    auto* disposicion = new QVBoxLayout(&dialogo);
    disposicion->addWidget(crearBarra(dialogo, *paginas));
    disposicion->addWidget(paginas);
    disposicion->addWidget(crearBotones(dialogo));
    paginas->fitToWidth();
    pulsarConEnter(dialogo);
    dialogo.resize(800, 900);
    return dialogo.exec() == QDialog::Accepted;
}
