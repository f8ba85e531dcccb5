#include "ventana/principal.h"

#include "model/identificador.h"

#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

// The reference box edits the current parcel's name as the user types: there is no confirm
// step. ignorarCambioRef_ keeps a name the program itself puts in the box from being written
// back.

void Principal::conectarIdentificador() {
    auto* caja = control<QLineEdit>("TextRefCatastral");
    caja->installEventFilter(this);
    connect(caja, &QLineEdit::textChanged, this, [this] { cambioRef(); });
    connect(control<QRadioButton>("OptionReferencia"), &QAbstractButton::clicked, this,
            [this] { alElegirNombre(true); });
    connect(control<QRadioButton>("OptionIdentificativo"), &QAbstractButton::clicked, this,
            [this] { alElegirNombre(false); });
    connect(control<QAbstractButton>("Copy"), &QAbstractButton::clicked, this,
            [this] { copiarReferencia(); });
}

bool Principal::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove &&
        objeto == control<QTableView>("GridPuntos")->viewport())
        moverSobreRejilla();
    auto* caja = control<QLineEdit>("TextRefCatastral");
    if (objeto == caja) {
        switch (evento->type()) {
        case QEvent::KeyPress:
            teclaRef();
            break;
        case QEvent::FocusIn:
            ignorarCambioRef_ = false;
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

bool Principal::nombraPorReferencia() const {
    return control<QRadioButton>("OptionReferencia")->isChecked();
}

void Principal::cambioRef() {
    if (!ignorarCambioRef_) {
        trazalia::Parcela& parcela = conjunto_.actual();
        if (nombraPorReferencia()) {
            parcela.refCatastral = control<QLineEdit>("TextRefCatastral")->text().toStdString();
            parcela.esRefCatastral = true;
        } else {
            comprobarCaracteres();
            parcela.identificativo = control<QLineEdit>("TextRefCatastral")->text().toStdString();
            parcela.esRefCatastral = false;
        }
    }
    ignorarCambioRef_ = false;
}

// Runs before the key reaches the box: the text stored is the one before the key.
void Principal::teclaRef() {
    trazalia::Parcela& parcela = conjunto_.actual();
    const std::string texto = control<QLineEdit>("TextRefCatastral")->text().toStdString();
    if (nombraPorReferencia()) {
        parcela.refCatastral = texto;
    } else {
        parcela.identificativo = texto;
        comprobarCaracteres();
    }
}

// Only the last character is looked at: the box is checked as the user types.
void Principal::comprobarCaracteres() {
    if (nombraPorReferencia())
        return;
    auto* caja = control<QLineEdit>("TextRefCatastral");
    const QList<uint> caracteres = caja->text().toUcs4();
    if (caracteres.isEmpty() || !trazalia::esCaracterProhibidoIdentificativo(caracteres.back()))
        return;
    plataforma_.dialogos.mensaje(
        QStringLiteral("No se admite estos caracteres en el nombre identificativo"));
    QString corregido = caja->text();
    corregido.chop(QChar::requiresSurrogates(caracteres.back()) ? 2 : 1);
    caja->setText(corregido);
    caja->setCursorPosition(int(corregido.size()));
}

void Principal::alElegirNombre(bool referencia) {
    trazalia::Parcela& parcela = conjunto_.actual();
    const QString texto = control<QLineEdit>("TextRefCatastral")->text();
    parcela.esRefCatastral = referencia;
    if (texto.isEmpty())
        return;
    (referencia ? parcela.refCatastral : parcela.identificativo) = texto.toStdString();
}

void Principal::copiarReferencia() {
    auto* caja = control<QLineEdit>("TextRefCatastral");
    caja->selectAll();
    plataforma_.portapapeles.ponerTexto(caja->text());
}
