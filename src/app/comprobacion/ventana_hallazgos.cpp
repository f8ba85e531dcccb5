/*
 * Lists the geometry check's findings in a table under a one-line summary. mostrar copies the
 * findings into hallazgos_ and fills one row per finding, in the order given. The constructor's
 * activation handler uses that copy to map a row back to its finding. That only holds while the
 * rows and the copy come from the same call.
 */
#include "comprobacion/ventana_hallazgos.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columnas comes last, so it equals the column count (4) that the table is built with.
enum Columna { Gravedad, Parcela, Puntos, Mensaje, Columnas };

// Every finding that is not an error counts as a warning. For example, three findings with one
// error give "1 error y 2 avisos."
QString textoResumen(const std::vector<trazalia::Hallazgo>& hallazgos) {
    const int errores = trazalia::cuantosErrores(hallazgos);
    const int avisos = static_cast<int>(hallazgos.size()) - errores;
    if (hallazgos.empty())
        return QStringLiteral("La comprobación no ha encontrado nada que el Catastro rechace.");
    return QStringLiteral("%1 %2 y %3 %4. Doble clic en una fila para ver el lugar.")
        .arg(errores)
        .arg(errores == 1 ? QStringLiteral("error") : QStringLiteral("errores"))
        .arg(avisos)
        .arg(avisos == 1 ? QStringLiteral("aviso") : QStringLiteral("avisos"));
}

// Leaving ItemIsEditable out of the flags keeps cells read-only. Error rows get the red text.
QTableWidgetItem* celda(const QString& texto, bool error) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (error)
        item->setForeground(QColor(0xB7, 0x1C, 0x1C));
    return item;
}

} // namespace

VentanaHallazgos::VentanaHallazgos(QWidget* padre)
    : QDialog(padre)
    , resumen_(new QLabel(this))
    , tabla_(new QTableWidget(0, Columnas, this)) {
    setObjectName(QStringLiteral("VentanaHallazgos"));
    setWindowTitle(QStringLiteral("Comprobación de la geometría"));
    tabla_->setObjectName(QStringLiteral("TablaHallazgos"));
    tabla_->setHorizontalHeaderLabels({QStringLiteral("Gravedad"), QStringLiteral("Parcela"),
                                       QStringLiteral("Puntos"), QStringLiteral("Mensaje")});
    tabla_->verticalHeader()->hide();
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla_->setWordWrap(true);
    QHeaderView* cabecera = tabla_->horizontalHeader();
    // Every column fits its contents except Mensaje, which takes the remaining width.
    cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
    cabecera->setSectionResizeMode(Mensaje, QHeaderView::Stretch);
    resumen_->setWordWrap(true);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(resumen_);
    disposicion->addWidget(tabla_);
    resize(760, 320);
    // A double click or Enter on a row.
    connect(tabla_, &QTableWidget::cellActivated, this, [this](int fila, int) {
        // The row is checked against the stored copy, so an index outside it emits nothing.
        if (fila >= 0 && fila < static_cast<int>(hallazgos_.size()))
            emit hallazgoElegido(hallazgos_[static_cast<std::size_t>(fila)]);
    });
}

void VentanaHallazgos::mostrar(const std::vector<trazalia::Hallazgo>& hallazgos) {
    // The copy is kept for the activation handler, since the caller's vector may not outlive this
    // call.
    hallazgos_ = hallazgos;
    resumen_->setText(textoResumen(hallazgos));
    // Setting the row count trims rows left from a longer earlier list before each row is
    // overwritten.
    tabla_->setRowCount(static_cast<int>(hallazgos.size()));
    for (int fila = 0; fila < static_cast<int>(hallazgos.size()); ++fila) {
        const trazalia::Hallazgo& h = hallazgos[static_cast<std::size_t>(fila)];
        QStringList puntos;
        // The point names are joined with ", " into one cell. A finding with no points leaves it
        // empty.
        for (const std::string& punto : h.puntos)
            puntos << QString::fromStdString(punto);
        tabla_->setItem(
            fila, Gravedad,
            celda(h.esError() ? QStringLiteral("Error") : QStringLiteral("Aviso"), h.esError()));
        tabla_->setItem(fila, Parcela, celda(QString::number(h.parcela), h.esError()));
        tabla_->setItem(fila, Puntos, celda(puntos.join(QStringLiteral(", ")), h.esError()));
        tabla_->setItem(fila, Mensaje, celda(QString::fromStdString(h.mensaje), h.esError()));
    }
    tabla_->resizeRowsToContents();
    // raise brings a window that is already open back to the front, not just a newly shown one.
    show();
    raise();
}
