/*
 * Shows one island of the current parcel at a time. Choosing a number in the list calls
 * listarIsla, which refills the reference box, the point grid and the area label for that island.
 * Typing in the reference box writes straight into the island numbered by isla_, so there is no
 * separate save step. salir only warns about reference lengths before accepting. Islands are
 * numbered from 1: list index and islas position are the number minus 1, while superficiesIslas is
 * indexed by the number itself.
 */
#include "edicion/form_ref_islas.h"

#include "edicion/islas_parcela.h"
#include "model/numeros.h"
#include "rejilla/rejilla_puntos.h"
#include "ventana/dialogo_fijo.h"
#include "ventana/enter_pulsa.h"
#include "ventana/twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Compared against the QString length, that is UTF-16 units, not bytes.
constexpr int LARGO_REFERENCIA = 14;
// Both grid sizes are in twips and are converted to pixels for the table view.
constexpr int ANCHO_REJILLA = 3700; // twips: the three columns and the scroll bar
constexpr int ALTO_REJILLA = 4200;

// Island numbers go through the model's number formatting, so they read like the model's other
// numbers.
QString numeroEnTexto(int numero) {
    return QString::fromStdString(trazalia::textoNumero(static_cast<double>(numero)));
}

} // namespace

FormRefIslas::FormRefIslas(Plataforma plataforma, trazalia::ConjuntoParcelas& conjunto,
                           int decimales, QWidget* padre)
    : QDialog(padre, MARCO_DIALOGO_FIJO)
    , plataforma_(plataforma)
    , conjunto_(conjunto)
    , decimales_(decimales) {
    prepararDialogo(*this, "FormRefIslas", QStringLiteral("Referencias de las islas"));
    crearControles();
    // Entries are "1" to "n" in order, so list index i is island i + 1.
    const int islas = static_cast<int>(conjunto_.actual().islas.size());
    for (int k = 1; k <= islas; ++k)
        lista_->addItem(numeroEnTexto(k));
    // activated fires only on a user's choice, not on the setCurrentIndex inside listarIsla, so
    // there is no re-entry.
    connect(lista_, &QComboBox::activated, this, [this](int indice) { listarIsla(indice + 1); });
    // textEdited fires only on typing, not on listarIsla's setText, so showing an island never
    // rewrites its stored reference.
    connect(referencia_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        conjunto_.actual().islas.at(static_cast<std::size_t>(isla_ - 1)).referencia =
            texto.toStdString();
    });
    // listarIsla reads island 1 with at(), so the parcel must have at least one island.
    listarIsla(1);
    pulsarConEnter(*this);
    fijarTamanoYCentrar(*this);
}

// Defined here, where RejillaPuntos is complete, because the header only forward-declares it for
// the unique_ptr.
FormRefIslas::~FormRefIslas() = default;

void FormRefIslas::crearControles() {
    auto* rejilla = new QGridLayout(this);
    // The generic lambda returns the control with its own type, so the results can be stored as
    // QComboBox*, QLineEdit* and so on.
    const auto crear = [this]<typename T>(T* control, const char* nombre) {
        control->setObjectName(QString::fromLatin1(nombre));
        return control;
    };
    lista_ = crear(new QComboBox(this), "ComboIslas");
    referencia_ = crear(new QLineEdit(this), "TextRefCatastral");
    referencia_->setToolTip(QStringLiteral(
        "En caso de referencia catastral los primeros 14 dígitos. En caso de Identificativo "
        "cualquier número y letra incluido guión y punto decimal."));
    titulo_ = crear(new QLabel(QStringLiteral("Listado de puntos Islas"), this), "Label15");
    superficie_ = crear(new QLabel(this), "Label1");
    auto* vista = crear(new QTableView(this), "GridPuntos");
    vista->setFixedSize(pixelesDeTwips(*vista, ANCHO_REJILLA),
                        pixelesDeTwips(*vista, ALTO_REJILLA));
    // The view is owned by the dialog as its Qt child; rejilla_ is a separate owned helper that
    // works on it.
    rejilla_ = std::make_unique<RejillaPuntos>(vista);
    auto* salir = crear(new QPushButton(QStringLiteral("Salir"), this), "BotonSalir");
    salir->setAutoDefault(false);
    connect(salir, &QPushButton::clicked, this, &FormRefIslas::salir);

    rejilla->addWidget(new QLabel(QStringLiteral("Isla o Diseminado:"), this), 0, 0);
    rejilla->addWidget(lista_, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Referencia catastral:"), this), 1, 0);
    rejilla->addWidget(referencia_, 1, 1);
    rejilla->addWidget(titulo_, 2, 0, 1, 2);
    rejilla->addWidget(vista, 3, 0, 1, 2);
    rejilla->addWidget(superficie_, 4, 0, 1, 2);
    rejilla->addWidget(salir, 5, 0, 1, 2, Qt::AlignHCenter);
}

void FormRefIslas::listarIsla(int k) {
    isla_ = k;
    const trazalia::Parcela& parcela = conjunto_.actual();
    const trazalia::Isla& isla = parcela.islas.at(static_cast<std::size_t>(k - 1));
    lista_->setCurrentIndex(k - 1);
    referencia_->setText(QString::fromStdString(isla.referencia));
    const auto puntos = trazalia::puntosDeIsla(parcela, isla);
    rejilla_->prepararRejilla();
    // One more row than points, because the points are written from row 1 on.
    rejilla_->ponerFilas(static_cast<int>(puntos.size()) + 1);
    titulo_->setText(QStringLiteral("Listado de puntos Isla nº") + numeroEnTexto(k));
    rejilla_->escribirPuntos(1, puntos, decimales_);
    // superficiesIslas is indexed by k itself, not by k - 1 as islas is.
    const double area = conjunto_.superficiesIslas.at(static_cast<std::size_t>(k));
    superficie_->setText(QStringLiteral("Sup. Isla nº") + numeroEnTexto(k) + QStringLiteral(" =") +
                         QString::fromStdString(trazalia::textoSuperficieIsla(area)));
    // Scrolls back to the top, so a new island never opens at the previous island's scroll
    // position.
    rejilla_->desplazar(trazalia::PeticionDesplazamiento::Arriba);
}

// The check only warns, at the first island whose reference is not of the cadastre's length.
void FormRefIslas::salir() {
    const auto& islas = conjunto_.actual().islas;
    for (std::size_t i = 0; i < islas.size(); ++i) {
        // For example, a 20-character identifier on island 2 gives the warning for island 2 only,
        // even if later islands are also off.
        if (QString::fromStdString(islas[i].referencia).size() != LARGO_REFERENCIA) {
            plataforma_.dialogos.mensaje(
                QStringLiteral("La isla nº") + numeroEnTexto(static_cast<int>(i + 1)) +
                QStringLiteral(" tiene menor o mayor número de dígitos de los que corresponde a "
                               "la referencia catastral"));
            break;
        }
    }
    // The dialog is accepted whether or not a warning was shown.
    accept();
}
