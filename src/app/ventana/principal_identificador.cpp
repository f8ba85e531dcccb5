/*
 * Keeps the current parcel's name in step with the name box and with the choice between naming by
 * cadastral reference and by identifier. Typing reaches the parcel twice, each time as a grouped
 * history step on the current parcel. A key press stores the box text as it was before the key.
 * The text change that follows stores it after the key. In identifier mode a forbidden last
 * character is refused and taken out of the box at once.
 */
#include "ventana/principal.h"

#include "model/identificador.h"

#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

// The reference box edits the current parcel's name as the user types: there is no confirm
// step. ignorarCambioRef_ keeps a name the program itself puts in the box from being written
// back.

void Principal::conectarIdentificador() {
    c_.nombreParcela->installEventFilter(this);
    connect(c_.nombreParcela, &QLineEdit::textChanged, this, [this] {
        enPaso(
            Alcance::Parcela, "cambiar el nombre", [this] { cambioRef(); }, true);
    });
    connect(c_.copiar, &QAbstractButton::clicked, this, [this] { copiarReferencia(); });
}

// The event is always handed on to the base filter, so the box still gets every key and focus
// event.
bool Principal::eventFilter(QObject* objeto, QEvent* evento) {
    QLineEdit* caja = c_.nombreParcela;
    if (objeto == caja) {
        switch (evento->type()) {
        case QEvent::KeyPress:
            enPaso(
                Alcance::Parcela, "cambiar el nombre", [this] { teclaRef(); }, true);
            break;
        case QEvent::FocusIn:
            // Cleared on focus so that the next change the user types is stored, even if a program
            // write left the flag set.
            ignorarCambioRef_ = false;
            // Deferred to the event loop so the selection is made once the focus change has been
            // handled.
            QTimer::singleShot(0, caja, &QLineEdit::selectAll);
            break;
        case QEvent::FocusOut:
            rellenarListaParcelas();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void Principal::cambioRef() {
    if (!ignorarCambioRef_) {
        trazalia::Parcela& parcela = conjunto_.actual();
        if (estado_.porReferencia) {
            parcela.refCatastral = c_.nombreParcela->text().toStdString();
            parcela.esRefCatastral = true;
        } else {
            // Checked before the text is read, so the stored identifier already lacks a refused
            // character. The box's setText there raises textChanged again, and enPaso runs that
            // inside the step already open.
            comprobarCaracteres();
            parcela.identificativo = c_.nombreParcela->text().toStdString();
            parcela.esRefCatastral = false;
        }
    }
    ignorarCambioRef_ = false;
}

// Runs before the key reaches the box: the text stored is the one before the key.
void Principal::teclaRef() {
    trazalia::Parcela& parcela = conjunto_.actual();
    const std::string texto = c_.nombreParcela->text().toStdString();
    if (estado_.porReferencia) {
        parcela.refCatastral = texto;
    } else {
        parcela.identificativo = texto;
        comprobarCaracteres();
    }
}

// Only the last character is looked at: the box is checked as the user types.
void Principal::comprobarCaracteres() {
    if (estado_.porReferencia)
        return;
    QLineEdit* caja = c_.nombreParcela;
    const QList<uint> caracteres = caja->text().toUcs4();
    if (caracteres.isEmpty() || !trazalia::esCaracterProhibidoIdentificativo(caracteres.back()))
        return;
    plataforma_.dialogos.mensaje(
        QStringLiteral("No se admite estos caracteres en el nombre identificativo"));
    QString corregido = caja->text();
    // The text is decoded to code points, so a character such as U+1F600 counts as one. It takes
    // two UTF-16 units and two are chopped; a character in the Basic Multilingual Plane takes one.
    corregido.chop(QChar::requiresSurrogates(caracteres.back()) ? 2 : 1);
    caja->setText(corregido);
    caja->setCursorPosition(int(corregido.size()));
}

void Principal::alElegirNombre(bool referencia) {
    estado_.porReferencia = referencia;
    (referencia ? c_.porReferencia : c_.porIdentificativo)->setChecked(true);
    trazalia::Parcela& parcela = conjunto_.actual();
    const QString texto = c_.nombreParcela->text();
    parcela.esRefCatastral = referencia;
    // An empty box still switches the option but leaves both stored names as they were.
    if (texto.isEmpty())
        return;
    (referencia ? parcela.refCatastral : parcela.identificativo) = texto.toStdString();
}

void Principal::ponerNombrePor(bool referencia) {
    if (estado_.porReferencia != referencia)
        alElegirNombre(referencia);
}

void Principal::copiarReferencia() {
    QLineEdit* caja = c_.nombreParcela;
    caja->selectAll();
    plataforma_.portapapeles.ponerTexto(caja->text());
}
