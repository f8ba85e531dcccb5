/*
 * Helpers that drive the main window of a VentanaPrueba the way a user would: picking list
 * entries, clicking buttons and grid rows, feeding a path to the open dialog, reading cells and
 * marked rows, and acting on modal windows. Each control is found by object name through
 * prueba.control. Grid rows are counted from 1 with row 0 as the titles, so grid row f is model
 * row f - 1.
 */
#include "support/acciones_ventana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

QString fixture(const QString& nombre) {
    // TRAZALIA_FIXTURES is a string literal fixed at build time, joined to "/" by literal
    // concatenation.
    return QStringLiteral(TRAZALIA_FIXTURES "/") + nombre;
}

void elegirEnLista(QComboBox* lista, const QString& texto) {
    lista->setCurrentText(texto);
    // setCurrentText emits no activated signal, which Qt sends only for user choices, so it is
    // emitted by hand. It carries the current index, which stays as it was when no entry matches
    // the text.
    emit lista->activated(lista->currentIndex());
}

QString celda(VentanaPrueba& prueba, int fila, int columna) {
    const QAbstractItemModel* modelo = prueba.control<QTableView>("GridPuntos")->model();
    if (fila == 0)
        return modelo->headerData(columna, Qt::Horizontal).toString();
    return modelo->index(fila - 1, columna).data().toString();
}

void importar(VentanaPrueba& prueba, const QString& tipo, const QString& formato,
              const QString& ruta, const char* boton) {
    elegirEnLista(prueba.control<QComboBox>("ComboFichero"), tipo);
    if (tipo == QStringLiteral("TXT") && !formato.isEmpty())
        elegirEnLista(prueba.control<QComboBox>("ComboSeparadores"), formato);
    // The path is queued for the next open-file dialog the platform shows, which the click below
    // triggers.
    prueba.plataforma().dialogos.ficherosAbrir.push_back(ruta);
    auto* pulsado = prueba.control<QPushButton>(boton);
    // The button is enabled first so the click is taken even when the window's state would keep it
    // disabled.
    pulsado->setEnabled(true);
    QTest::mouseClick(pulsado, Qt::LeftButton);
}

void clicEnFila(VentanaPrueba& prueba, int fila) {
    auto* vista = prueba.control<QTableView>("GridPuntos");
    // Column 1 of the row is clicked; scrollTo first brings the row inside the viewport so its
    // centre is a real point on screen.
    const QModelIndex indice = vista->model()->index(fila - 1, 1);
    vista->scrollTo(indice);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
}

void pulsar(VentanaPrueba& prueba, const char* boton) {
    QTest::mouseClick(prueba.control<QAbstractButton>(boton), Qt::LeftButton);
}

QList<int> filasMarcadas(VentanaPrueba& prueba) {
    auto* vista = prueba.control<QTableView>("GridPuntos");
    // A row counts as marked when the background of its first column equals the active palette's
    // Highlight colour; the other columns are not looked at.
    const QColor marca = vista->palette().color(QPalette::Active, QPalette::Highlight);
    QList<int> marcadas;
    for (int fila = 1; fila <= vista->model()->rowCount(); ++fila) {
        const QVariant fondo = vista->model()->index(fila - 1, 0).data(Qt::BackgroundRole);
        if (fondo.value<QBrush>().color() == marca)
            marcadas << fila;
    }
    return marcadas;
}

void alAbrirseModal(std::function<void(QWidget&)> accion) {
    // A zero-delay timer runs once control returns to the event loop, which is after the next step
    // has opened its modal window and entered its loop. QPointer drops to null if the action
    // deletes the window, so the check below does not touch a dead widget.
    QTimer::singleShot(0, [accion = std::move(accion)] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        accion(*modal);
        // A check that failed inside the action leaves it early: the window must not stay
        // open and hold the test.
        if (modal && modal->isVisible())
            modal->close();
    });
}

QString escribirFichero(const QTemporaryDir& carpeta, const QString& nombre,
                        const QByteArray& contenido) {
    const QString ruta = carpeta.filePath(nombre);
    QFile fichero(ruta);
    // A file that fails to open, or a write shorter than the content, stops the whole test run.
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(contenido) != contenido.size())
        qFatal("No se pudo escribir %s", qPrintable(ruta));
    return ruta;
}

void capturarSiSePide(QWidget& ventana, const char* variable) {
    const QString destino = qEnvironmentVariable(variable);
    // An unset or empty variable saves nothing; a failed save only warns and the test goes on.
    if (!destino.isEmpty() && !ventana.grab().save(destino))
        qWarning("No se pudo guardar la captura en %s", qPrintable(destino));
}
