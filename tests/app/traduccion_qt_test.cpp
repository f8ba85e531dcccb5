// Qt's own captions in Spanish, loaded as the program loads them: the file dialogs of the
// program's dialog service and the context menu of the text boxes.
#include "plataforma/dialogos_qt.h"
#include "programa/traduccion_qt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Peticion = std::function<void(DialogosQt&, const PeticionFichero&)>;
// The entries of a text box's own context menu.
using EntradasMenu = std::function<QStringList()>;

// Waits for the file dialog, notes the captions of its buttons and closes it with Escape.
void notarBotonesYCerrar(QStringList& captions) {
    // Polls every 10 ms until a file dialog is the active modal widget. The timer is set before
    // the request so that it fires while the dialog is open. captions is captured by reference, so
    // the caller's list must outlive the dialog.
    QTimer::singleShot(10, [&captions] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return notarBotonesYCerrar(captions);
        // Buttons from every button box of the dialog are gathered in whatever order the boxes
        // give them.
        for (const QDialogButtonBox* caja : dialogo->findChildren<QDialogButtonBox*>())
            for (const QAbstractButton* boton : caja->buttons())
                captions.append(boton->text());
        // Escape cancels the dialog, which lets the pending request return.
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
}

// The menu's entries without their key hints ("&Pegar\tCtrl+V" is "&Pegar").
QStringList entradas(const QMenu& menu) {
    QStringList textos;
    for (const QAction* accion : menu.actions())
        if (!accion->isSeparator())
            textos.append(accion->text().section(QLatin1Char('\t'), 0, 0));
    return textos;
}

template <typename Caja> QStringList entradasDelMenuDe() {
    Caja caja(QStringLiteral("texto"));
    // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr deletes
    // it when done.
    const std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
    return entradas(*menu);
}

} // namespace

// Registering the metatypes lets the lambdas travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Peticion)
Q_DECLARE_METATYPE(EntradasMenu)

class TraduccionQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogosDeFichero_hablanEspanol_data();
    void dialogosDeFichero_hablanEspanol();
    void menuDeCajaDeTexto_hablaEspanol_data();
    void menuDeCajaDeTexto_hablaEspanol();
};

void TraduccionQtTest::initTestCase() {
    // A failure in initTestCase stops every later test, and the message names the package that
    // holds the catalogue.
    QVERIFY2(instalarTraduccionQt(*QCoreApplication::instance()),
             "falta la traducción de Qt (qt6-translations-l10n)");
}

void TraduccionQtTest::dialogosDeFichero_hablanEspanol_data() {
    QTest::addColumn<Peticion>("peticion");
    QTest::addColumn<QStringList>("esperados");

    QTest::newRow("abrir") << Peticion([](DialogosQt& d, const PeticionFichero& p) {
        d.abrirFichero(p);
    }) << QStringList{QStringLiteral("&Abrir"), QStringLiteral("Cancelar")};
    QTest::newRow("guardar") << Peticion([](DialogosQt& d, const PeticionFichero& p) {
        d.guardarFichero(p);
    }) << QStringList{QStringLiteral("&Guardar"), QStringLiteral("Cancelar")};
}

void TraduccionQtTest::dialogosDeFichero_hablanEspanol() {
    QFETCH(Peticion, peticion);
    QFETCH(QStringList, esperados);
    DialogosQt dialogos;
    PeticionFichero datos;
    // Only the title and filters are set; the button captions come from Qt's translation, not from
    // the request.
    datos.titulo = QStringLiteral("Abrir");
    datos.filtros = {QStringLiteral("Archivos (*.Txt)")};

    QStringList vistos;
    notarBotonesYCerrar(vistos);
    peticion(dialogos, datos);

    // Sorting makes the button order irrelevant. The expected lists are already sorted, since '&'
    // sorts before 'C'.
    vistos.sort();
    QCOMPARE(vistos, esperados);
}

void TraduccionQtTest::menuDeCajaDeTexto_hablaEspanol_data() {
    QTest::addColumn<EntradasMenu>("entradasMenu");
    QTest::newRow("una línea") << EntradasMenu(entradasDelMenuDe<QLineEdit>);
    QTest::newRow("varias líneas") << EntradasMenu(entradasDelMenuDe<QPlainTextEdit>);
}

void TraduccionQtTest::menuDeCajaDeTexto_hablaEspanol() {
    QFETCH(EntradasMenu, entradasMenu);
    const QStringList vistas = entradasMenu();
    // Each expected entry must appear, but extra entries are allowed; on failure the whole menu is
    // printed, joined by " | ".
    for (const char* esperada :
         {"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Seleccionar todo"})
        QVERIFY2(vistas.contains(QString::fromUtf8(esperada)),
                 qPrintable(vistas.join(QLatin1String(" | "))));
}

QTEST_MAIN(TraduccionQtTest)
#include "traduccion_qt_test.moc"
