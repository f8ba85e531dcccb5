/*
 * Checks a window for texts that do not fit their controls and for sibling controls that overlap,
 * and saves a screenshot when asked to. textosRecortados compares, for each shown button, label
 * and group box of the window, the size its text needs by font metrics with the room the style
 * gives it, and reports each misfit as name, text, needed and available size. controlesSolapados
 * takes the window and each shown control in it as parents and reports each pair of their shown
 * direct child controls whose geometries intersect.
 */
#include "support/ajuste_textos.h"

#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

// Between an icon and its caption, as the styles draw a button's label.
constexpr int SEPARACION_ICONO = 4;

// Falls back to the class name when the control has no object name, so each report still says what
// it is.
QString nombreDe(const QWidget& control) {
    return control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                          : control.objectName();
}

QString informe(const QWidget& control, const QString& texto, QSize necesita, QSize tiene) {
    return QStringLiteral("%1 \"%2\": necesita %3x%4, tiene %5x%6")
        .arg(nombreDe(control), texto)
        .arg(necesita.width())
        .arg(necesita.height())
        .arg(tiene.width())
        .arg(tiene.height());
}

bool cabe(QSize necesita, QSize tiene) {
    return necesita.width() <= tiene.width() && necesita.height() <= tiene.height();
}

QStyleOptionButton opcionBoton(const QAbstractButton& boton) {
    QStyleOptionButton opcion;
    opcion.initFrom(&boton);
    opcion.text = boton.text();
    opcion.icon = boton.icon();
    opcion.iconSize = boton.iconSize();
    return opcion;
}

// Text width by one line's height, zero high when there is no text; an icon adds its width, plus
// the gap only when there is text, and may raise the height. A 16x16 icon beside a 50x14 text
// needs 70x16.
QSize tamanoEtiqueta(const QAbstractButton& boton) {
    const QFontMetrics letra = boton.fontMetrics();
    QSize tamano(letra.horizontalAdvance(boton.text()),
                 boton.text().isEmpty() ? 0 : letra.height());
    if (!boton.icon().isNull()) {
        const int separacion = boton.text().isEmpty() ? 0 : SEPARACION_ICONO;
        tamano.rwidth() += boton.iconSize().width() + separacion;
        tamano.setHeight(std::max(tamano.height(), boton.iconSize().height()));
    }
    return tamano;
}

std::optional<QString> recorte(const QAbstractButton& boton) {
    // The room comes from the contents area of the style's sub-element for the button's kind; any
    // button that is not a push, radio or check button is not checked.
    QStyle::SubElement zona = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&boton))
        zona = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(&boton))
        zona = QStyle::SE_CheckBoxContents;
    else if (!qobject_cast<const QPushButton*>(&boton))
        return std::nullopt;
    const QStyleOptionButton opcion = opcionBoton(boton);
    const QSize tiene = boton.style()->subElementRect(zona, &opcion, &boton).size();
    const QSize necesita = tamanoEtiqueta(boton);
    if (cabe(necesita, tiene))
        return std::nullopt;
    return informe(boton, boton.text(), necesita, tiene);
}

std::optional<QString> recorte(const QLabel& etiqueta) {
    // Rich text is skipped, since plain font metrics cannot measure its markup.
    if (etiqueta.text().isEmpty() || etiqueta.textFormat() == Qt::RichText)
        return std::nullopt;
    // Margins count on both sides and the indent once; a negative indent is counted as 0.
    const int borde = etiqueta.margin() * 2 + std::max(etiqueta.indent(), 0);
    const QSize tiene = etiqueta.contentsRect().size() - QSize(borde, etiqueta.margin() * 2);
    const int ajuste = etiqueta.wordWrap() ? Qt::TextWordWrap : 0;
    // The bounding height is practically unlimited, so wrapped text is only held to the width, and
    // the height it then needs is checked against the room.
    const QSize necesita = etiqueta.fontMetrics()
                               .boundingRect(QRect(0, 0, tiene.width(), 1 << 20),
                                             ajuste | Qt::AlignLeft, etiqueta.text())
                               .size();
    if (cabe(necesita, tiene))
        return std::nullopt;
    return informe(etiqueta, etiqueta.text(), necesita, tiene);
}

std::optional<QString> recorte(const QGroupBox& marco) {
    if (marco.title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox opcion;
    opcion.initFrom(&marco);
    opcion.text = marco.title();
    opcion.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opcion.lineWidth = 1;
    // The title's rect is cut to the box's own rect, so a title wider than the box shows as short
    // of room.
    const QSize tiene =
        marco.style()
            ->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, &marco)
            .intersected(marco.rect())
            .size();
    const QSize necesita(marco.fontMetrics().horizontalAdvance(marco.title()),
                         marco.fontMetrics().height());
    if (cabe(necesita, tiene))
        return std::nullopt;
    return informe(marco, marco.title(), necesita, tiene);
}

// Controls the user reads or uses; the layouts' own frames and the parts of composite widgets
// (a scroll area's bars, a combo box's list) are not.
bool esControl(const QWidget& w) {
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLabel*>(&w) ||
           w.inherits("QLineEdit") || w.inherits("QComboBox") || w.inherits("QAbstractItemView") ||
           w.inherits("QGroupBox") || w.inherits("QTextEdit") || w.inherits("QFrame") ||
           w.inherits("QCalendarWidget");
}

// The direct children of padre that are shown controls.
QList<const QWidget*> controlesHijos(const QWidget& padre) {
    QList<const QWidget*> hijos;
    for (const QWidget* w : padre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Widgets that are windows of their own, such as dialogs parented here, are not siblings
        // of the rest.
        if (w->isVisible() && !w->isWindow() && esControl(*w))
            hijos << w;
    }
    return hijos;
}

} // namespace

QStringList textosRecortados(const QWidget& ventana) {
    QStringList recortados;
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        // Skips what is hidden within the window and widgets that belong to another top-level
        // window.
        if (!w->isVisibleTo(&ventana) || w->window() != &ventana)
            continue;
        std::optional<QString> fallo;
        if (auto* boton = qobject_cast<const QAbstractButton*>(w))
            fallo = recorte(*boton);
        else if (auto* etiqueta = qobject_cast<const QLabel*>(w))
            fallo = recorte(*etiqueta);
        else if (auto* marco = qobject_cast<const QGroupBox*>(w))
            fallo = recorte(*marco);
        if (fallo)
            recortados << *fallo;
    }
    return recortados;
}

QStringList controlesSolapados(const QWidget& ventana) {
    QStringList solapados;
    QList<const QWidget*> padres{&ventana};
    // The window comes first among the parents, then every shown control inside it, so nested
    // siblings are compared too.
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        if (w->window() == &ventana && w->isVisible() && esControl(*w))
            padres << w;
    }
    for (const QWidget* padre : padres) {
        const QList<const QWidget*> hijos = controlesHijos(*padre);
        // Each pair is compared once, i before j; geometry is in the parent's coordinates, which
        // siblings share.
        for (qsizetype i = 0; i < hijos.size(); ++i) {
            for (qsizetype j = i + 1; j < hijos.size(); ++j) {
                if (hijos[i]->geometry().intersects(hijos[j]->geometry()))
                    solapados << QStringLiteral("%1 y %2").arg(nombreDe(*hijos[i]),
                                                               nombreDe(*hijos[j]));
            }
        }
    }
    return solapados;
}

void guardarCaptura(QWidget& ventana, const QString& nombre) {
    // Nothing is saved unless TRAZALIA_CAPTURAS names a folder.
    const QString carpeta = qEnvironmentVariable("TRAZALIA_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    // The file name joins the name given, the logical dpi and the font family without spaces, so
    // captures of one window at other densities or fonts do not overwrite each other.
    const QString ruta = QDir(carpeta).filePath(
        QStringLiteral("%1-%2dpi-%3.png")
            .arg(nombre)
            .arg(ventana.logicalDpiX())
            .arg(QFontInfo(ventana.font()).family().remove(QLatin1Char(' '))));
    if (!ventana.grab().save(ruta))
        qWarning("No se pudo guardar la captura en %s", qPrintable(ruta));
}
