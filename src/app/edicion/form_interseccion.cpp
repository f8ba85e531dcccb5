/*
 * Builds the dialog that reads four point numbers, two per line, and passes them to
 * trazalia::anadirPuntoInterseccion against the current parcel's points. The constructor fills
 * cajas_ in the order P1 to P4, and crear reads the boxes back in that same order. A refusal text
 * from the model is shown and leaves the dialog open. Success sets puntoCreado_ and accepts.
 */
#include "edicion/form_interseccion.h"

#include "edicion/cajas_numero.h"
#include "edicion/filtro_numeros.h"
#include "edicion/interseccion.h"
#include "ventana/dialogo_fijo.h"
#include "ventana/enter_pulsa.h"
#include "ventana/twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The title label gets this fixed width, so its word-wrapped text breaks into lines instead of
// widening the grid.
constexpr int ANCHO_TITULO = 4500; // twips

} // namespace

FormInterseccion::FormInterseccion(Plataforma plataforma, trazalia::ConjuntoParcelas& conjunto,
                                   QWidget* padre)
    : QDialog(padre, MARCO_DIALOGO_FIJO)
    , plataforma_(plataforma)
    , conjunto_(conjunto) {
    prepararDialogo(*this, "FormInterseccion", QStringLiteral("Crear punto por intersección"));
    auto* rejilla = new QGridLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Crear punto de intersección de dos rectas "
                                             "definidas por dos puntos de cada recta"),
                              this);
    titulo->setObjectName("Titulo");
    titulo->setWordWrap(true);
    titulo->setFixedWidth(pixelesDeTwips(*titulo, ANCHO_TITULO));
    rejilla->addWidget(titulo, 0, 0, 1, 5);
    // Grid cells: line n takes row n, its label column 0, and each point k takes label column 1 +
    // 2k and box column 2 + 2k. For example, P4 (recta 1, k 1) has its label in column 3 and its
    // box in column 4, which is why the title and button span 5 columns.
    for (int recta = 0; recta < 2; ++recta) {
        rejilla->addWidget(new QLabel(QStringLiteral("Recta %1:").arg(recta + 1), this), recta + 1,
                           0);
        for (int k = 0; k < 2; ++k) {
            const int numero = 2 * recta + k + 1;
            rejilla->addWidget(new QLabel(QStringLiteral("P%1").arg(numero), this), recta + 1,
                               1 + 2 * k, Qt::AlignRight);
            cajas_.append(crearCajaNumero(this, QStringLiteral("TextP%1").arg(numero)));
            rejilla->addWidget(cajas_.back(), recta + 1, 2 + 2 * k);
        }
    }
    auto* crear = new QPushButton(QStringLiteral("Crear"), this);
    crear->setObjectName("BotonCrear");
    // Not auto-default, so the button does not become the dialog's default when it takes focus.
    crear->setAutoDefault(false);
    rejilla->addWidget(crear, 3, 0, 1, 5, Qt::AlignHCenter);
    connect(crear, &QPushButton::clicked, this, &FormInterseccion::crear);
    new FiltroNumeros(cajas_, crear, this);
    pulsarConEnter(*this);
    fijarTamanoYCentrar(*this);
}

void FormInterseccion::crear() {
    // cajas_ holds exactly the four boxes made in the constructor, so indices 0 to 3 are P1 to P4.
    std::array<std::string, 4> numeros;
    for (std::size_t k = 0; k < numeros.size(); ++k)
        numeros[k] = cajas_[qsizetype(k)]->text().toStdString();
    const auto rechazo = trazalia::anadirPuntoInterseccion(
        conjunto_.actual().puntos, {numeros[0], numeros[1], numeros[2], numeros[3]});
    // The model's answer carries a text only when the point cannot be made.
    if (rechazo) {
        plataforma_.dialogos.mensaje(QString::fromStdString(*rechazo));
        return;
    }
    puntoCreado_ = true;
    accept();
}
