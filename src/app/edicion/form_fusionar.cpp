/*
 * Builds the merge dialog, with an explanation, two number boxes and a button, and runs
 * fusionarParcelas on the document when the button is pressed. A merge that returns a message
 * shows that message and leaves the dialog open. A merge that returns no message stores its result
 * and accepts. The boxes take only number keys, and Enter moves from the first box to the second
 * and then to the button.
 */
#include "edicion/form_fusionar.h"

#include "edicion/cajas_numero.h"
#include "edicion/filtro_numeros.h"
#include "model/numeros.h"
#include "ventana/dialogo_fijo.h"
#include "ventana/enter_pulsa.h"
#include "ventana/twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString EXPLICACION =
    QStringLiteral("Fusionar dos parcelas en una sola separadas por algún elemento como una "
                   "carretera, etc. La parcela 1 será la que absorba la fusión y la parcela 2 "
                   "será eliminada.\n"
                   "Durante el proceso se intercambiarán los nº de parcela, de tal forma que la "
                   "parcela fusionada pasará a ser la nº 1 del conjunto y la parcela nº 1 "
                   "anterior pasará a ser el nº de la que tenía anteriormente la parcela a "
                   "fusionar.\n"
                   "Ambas parcelas fusionadas comparten la misma referencia catastral.");

// Given in twips and turned into pixels for the label's font, so the text wraps at a width that
// follows the screen's resolution.
constexpr int ANCHO_EXPLICACION = 5400; // twips

double numeroDe(const QLineEdit* caja) {
    return trazalia::valorNumerico(caja->text().toStdString());
}

} // namespace

FormFusionar::FormFusionar(Plataforma plataforma, trazalia::ConjuntoParcelas& conjunto,
                           QWidget* padre)
    : QDialog(padre, MARCO_DIALOGO_FIJO)
    , plataforma_(plataforma)
    , conjunto_(conjunto) {
    prepararDialogo(*this, "FormFusionar", QStringLiteral("Fusionar dos parcelas en una"));
    auto* rejilla = new QGridLayout(this);
    auto* titulo = new QLabel(EXPLICACION, this);
    titulo->setObjectName("Titulo");
    titulo->setWordWrap(true);
    titulo->setFixedWidth(pixelesDeTwips(*titulo, ANCHO_EXPLICACION));
    rejilla->addWidget(titulo, 0, 0, 1, 2);
    // Each row places a right-aligned caption in column 0 and the box in column 1; the box is
    // returned so it can be kept.
    const auto anadirCaja = [this, rejilla](int fila, const QString& etiqueta, const char* nombre) {
        rejilla->addWidget(new QLabel(etiqueta, this), fila, 0, Qt::AlignRight);
        QLineEdit* caja = crearCajaNumero(this, QString::fromLatin1(nombre));
        caja->setToolTip(QStringLiteral("Indicar el número"));
        rejilla->addWidget(caja, fila, 1, Qt::AlignLeft);
        return caja;
    };
    parcela1_ = anadirCaja(1, QStringLiteral("Parcela 1:"), "TextP1");
    parcela2_ = anadirCaja(2, QStringLiteral("Parcela 2:"), "TextP2");
    auto* boton = new QPushButton(QStringLiteral("Fusionar"), this);
    boton->setObjectName("BotonFus");
    boton->setAutoDefault(false);
    rejilla->addWidget(boton, 3, 0, 1, 2, Qt::AlignHCenter);
    connect(boton, &QPushButton::clicked, this, &FormFusionar::fusionar);
    // Parented to the dialog, so it lives as long as the dialog; it watches both boxes and hands
    // the focus to the button after the second.
    new FiltroNumeros({parcela1_, parcela2_}, boton, this);
    pulsarConEnter(*this);
    fijarTamanoYCentrar(*this);
}

void FormFusionar::fusionar() {
    trazalia::ResultadoFusion resultado =
        trazalia::fusionarParcelas(conjunto_, numeroDe(parcela1_), numeroDe(parcela2_));
    // The dialog stays open with the boxes as typed, so the numbers can be corrected and tried
    // again.
    if (!resultado.mensaje.empty()) {
        plataforma_.dialogos.mensaje(QString::fromStdString(resultado.mensaje));
        return;
    }
    // Stored only when there is no message, so resultado() keeps its default when the dialog is
    // closed any other way.
    resultado_ = std::move(resultado);
    accept();
}
