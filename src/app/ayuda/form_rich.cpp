#include "ayuda/form_rich.h"

#include "ayuda/lector_rtf.h"
#include "ventana/centrar.h"
#include "ventana/enter_pulsa.h"
#include "ventana/fuente_programa.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

#include "ventana/twips.h"

namespace {

// The window as it was designed, in twips: its size, the box and the button.
constexpr int ANCHO_DISENIO = 12570;
constexpr int ALTO_DISENIO = 8265;
constexpr QRect CAJA_DISENIO(540, 500, 11535, 6600);
constexpr QRect BOTON_DISENIO(5700, 7380, 1170, 720);
// What the resize keeps below the box and below the button's top.
constexpr int MARGEN_CAJA = 1830;
constexpr int MARGEN_BOTON = 1580;

const QString NOMBRE_AYUDA = QStringLiteral("AYUDA.rtf");

using Pixeles = std::function<int(int twips)>;

QString rutaAyuda(const QStringList& carpetas) {
    for (const QString& carpeta : carpetas) {
        const QString ruta = carpeta + NOMBRE_AYUDA;
        if (QFileInfo(ruta).isFile())
            return ruta;
    }
    return {};
}

Qt::Alignment alineacionDe(trazalia::AlineacionRtf alineacion) {
    switch (alineacion) {
    case trazalia::AlineacionRtf::centro:
        return Qt::AlignHCenter;
    case trazalia::AlineacionRtf::derecha:
        return Qt::AlignRight;
    case trazalia::AlineacionRtf::justificada:
        return Qt::AlignJustify;
    case trazalia::AlineacionRtf::izquierda:
        break;
    }
    return Qt::AlignLeft;
}

// Tab stops where RTF puts them implicitly: at the indent of a hanging paragraph, so that a
// bullet and its tab line the text up with the lines below; and at each cell of a table row.
// Qt counts them from where the paragraph's first line starts.
QList<QTextOption::Tab> tabuladores(const trazalia::ParrafoRtf& parrafo, const Pixeles& px) {
    const trazalia::DisposicionRtf& disposicion = parrafo.disposicion;
    QList<QTextOption::Tab> tabuladores;
    if (parrafo.filaTabla) {
        for (std::size_t c = 0; c + 1 < parrafo.bordesCeldas.size(); ++c)
            tabuladores.append(QTextOption::Tab(
                px(parrafo.bordesCeldas[c] - disposicion.sangriaIzquierda), QTextOption::LeftTab));
    } else if (disposicion.sangriaPrimeraLinea < 0) {
        tabuladores.append(
            QTextOption::Tab(px(-disposicion.sangriaPrimeraLinea), QTextOption::LeftTab));
    }
    return tabuladores;
}

QTextBlockFormat formatoParrafo(const trazalia::ParrafoRtf& parrafo, const Pixeles& px) {
    const trazalia::DisposicionRtf& disposicion = parrafo.disposicion;
    int izquierda = disposicion.sangriaIzquierda;
    int primeraLinea = disposicion.sangriaPrimeraLinea;
    if (parrafo.filaTabla && parrafo.bordesCeldas.size() > 1) {
        // A row hangs from its first cell's edge: a long last cell wraps under its column.
        izquierda = parrafo.bordesCeldas.front();
        primeraLinea = disposicion.sangriaIzquierda - izquierda;
    }
    QTextBlockFormat formato;
    formato.setAlignment(alineacionDe(disposicion.alineacion));
    formato.setLeftMargin(px(izquierda));
    formato.setTextIndent(px(primeraLinea));
    formato.setTopMargin(px(disposicion.espacioAntes));
    formato.setBottomMargin(px(disposicion.espacioDespues));
    formato.setTabPositions(tabuladores(parrafo, px));
    return formato;
}

QTextCharFormat formatoTramo(const trazalia::FormatoRtf& formato) {
    QTextCharFormat caracteres;
    caracteres.setFontWeight(formato.negrita ? QFont::Bold : QFont::Normal);
    caracteres.setFontItalic(formato.cursiva);
    caracteres.setFontUnderline(formato.subrayado);
    caracteres.setFontPointSize(formato.mediosPuntos / 2.0);
    return caracteres;
}

// The help as the box shows it, set in the program's own lettering whatever fonts the RTF
// names.
void escribirAyuda(QTextDocument& documento, const trazalia::DocumentoRtf& ayuda,
                   const Pixeles& px) {
    documento.clear();
    documento.setDefaultFont(fuentePrograma(12));
    documento.setDocumentMargin(px(120));
    QTextCursor cursor(&documento);
    bool primero = true;
    for (const trazalia::ParrafoRtf& parrafo : ayuda.parrafos) {
        if (primero)
            cursor.setBlockFormat(formatoParrafo(parrafo, px));
        else
            cursor.insertBlock(formatoParrafo(parrafo, px));
        primero = false;
        for (const trazalia::TramoRtf& tramo : parrafo.tramos) {
            QString texto = QString::fromStdString(tramo.texto);
            texto.replace(QLatin1Char('\n'), QChar::LineSeparator);
            cursor.insertText(texto, formatoTramo(tramo.formato));
        }
    }
}

} // namespace

FormRich* FormRich::mostrar(QPointer<FormRich>& ventana, const QStringList& carpetasPrograma,
                            QWidget* padre) {
    if (!ventana)
        ventana = new FormRich(carpetasPrograma, padre);
    ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    return ventana;
}

FormRich::FormRich(const QStringList& carpetasPrograma, QWidget* padre)
    : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("FormRich"));
    setWindowTitle(QStringLiteral("Informe"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(fuentePrograma(12));
    crearControles();
    pulsarConEnter(*this);
    colocarDisenio();
    centrarEnPantalla(*this);
    cargar(carpetasPrograma);
}

void FormRich::crearControles() {
    auto* caja = new QTextBrowser(this);
    caja->setObjectName(QStringLiteral("RichTextBox"));
    caja->setOpenLinks(false);
    auto* salir = new QPushButton(QStringLiteral("Salir"), this);
    salir->setObjectName(QStringLiteral("BotonSalir"));
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

int FormRich::px(int twips) const {
    return pixelesDeTwips(*this, twips);
}

void FormRich::colocarDisenio() {
    auto enPixeles = [this](const QRect& r) {
        return QRect(px(r.left()), px(r.top()), px(r.width()), px(r.height()));
    };
    findChild<QTextBrowser*>(QStringLiteral("RichTextBox"))->setGeometry(enPixeles(CAJA_DISENIO));
    findChild<QPushButton*>(QStringLiteral("BotonSalir"))->setGeometry(enPixeles(BOTON_DISENIO));
    resize(px(ANCHO_DISENIO), px(ALTO_DISENIO));
}

void FormRich::cargar(const QStringList& carpetasPrograma) {
    QFile fichero(rutaAyuda(carpetasPrograma));
    if (!fichero.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = fichero.readAll();
    const trazalia::DocumentoRtf ayuda =
        trazalia::leerRtf(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    auto* caja = findChild<QTextBrowser*>(QStringLiteral("RichTextBox"));
    escribirAyuda(*caja->document(), ayuda, [this](int twips) { return px(twips); });
    caja->moveCursor(QTextCursor::Start);
}

void FormRich::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    aplicarDisposicion();
}

// The box keeps its left edge and width and stretches down to above the button, which stays
// centred near the bottom. A window too low for the box leaves it without height.
void FormRich::aplicarDisposicion() {
    if (isMinimized())
        return;
    auto* caja = findChild<QTextBrowser*>(QStringLiteral("RichTextBox"));
    caja->setGeometry(caja->x(), 0, caja->width(), std::max(0, height() - px(MARGEN_CAJA)));
    auto* salir = findChild<QPushButton*>(QStringLiteral("BotonSalir"));
    salir->move((width() - salir->width()) / 2, height() - px(MARGEN_BOTON));
}
