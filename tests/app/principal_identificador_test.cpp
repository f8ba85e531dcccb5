// Naming the current parcel in the reference box.
#include "support/ventana_prueba.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

// Types each character as a key with its text, as a Spanish keyboard sends "ñ".
void teclear(QWidget* destino, const QString& texto) {
    // Each character goes as a press and a release with key code 0 and the character as text, so
    // the box must act on the text alone.
    for (const QChar c : texto) {
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(destino, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(destino, &soltada);
    }
}

} // namespace

class PrincipalIdentificador : public QObject {
    Q_OBJECT

    static QLineEdit* caja(VentanaPrueba& prueba) {
        // Enables the box on every lookup, because a disabled widget drops the key events sent to
        // it.
        auto* caja = prueba.control<QLineEdit>("TextRefCatastral");
        caja->setEnabled(true);
        return caja;
    }

private slots:
    // "abc/" loses the slash with one warning. Lowercase "ñ" is refused, while "Ñ", "-" and "."
    // pass. "a:?" gives two warnings, one for each refused character.
    void identificativoNoAdmiteCaracteresProhibidos_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<int>("avisos");
        QTest::newRow("barra al final") << "abc/"
                                        << "abc" << 1;
        QTest::newRow("eñe como primera letra") << "ñ"
                                                << "" << 1;
        QTest::newRow("eñe mayúscula admitida") << "Ñu-1.b"
                                                << "Ñu-1.b" << 0;
        QTest::newRow("dos prohibidos seguidos") << "a:?"
                                                 << "a" << 2;
    }

    void identificativoNoAdmiteCaracteresProhibidos() {
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        QFETCH(int, avisos);
        VentanaPrueba prueba;
        // The identifier mode is chosen first, since the character filter is checked in that mode.
        QTest::mouseClick(prueba.control<QRadioButton>("OptionIdentificativo"), Qt::LeftButton);
        teclear(caja(prueba), tecleado);
        QCOMPARE(caja(prueba)->text(), queda);
        // The parcel's identifier holds the same filtered text as the box, and the parcel is not
        // marked as a cadastral reference.
        QCOMPARE(QString::fromStdString(prueba.ventana().conjunto().actual().identificativo),
                 queda);
        QVERIFY(!prueba.ventana().conjunto().actual().esRefCatastral);
        const auto& mensajes = prueba.plataforma().dialogos.mensajes;
        QCOMPARE(int(mensajes.size()), avisos);
        // Every warning, however many there are, carries the same text and title.
        for (const MensajeMostrado& m : mensajes) {
            QCOMPARE(m.texto,
                     QStringLiteral("No se admite estos caracteres en el nombre identificativo"));
            QCOMPARE(m.titulo, QStringLiteral("Trazalia"));
        }
    }

    // No mode is clicked here: the "/" is kept, the parcel is flagged as a reference and no
    // warning appears.
    void referenciaCatastralSeGuardaEntera() {
        VentanaPrueba prueba;
        teclear(caja(prueba), QStringLiteral("9872023VH57/97"));
        QCOMPARE(prueba.ventana().conjunto().actual().refCatastral, std::string("9872023VH57/97"));
        QVERIFY(prueba.ventana().conjunto().actual().esRefCatastral);
        QVERIFY(prueba.plataforma().dialogos.mensajes.empty());
    }

    // Switching mode copies the box text into the other field and leaves the first field as it
    // was. The second half repeats this in the other direction, with "Huerta" overwriting the
    // reference.
    void cambiarDeOpcionCopiaElTextoSinBorrarElOtro() {
        VentanaPrueba prueba;
        teclear(caja(prueba), QStringLiteral("9872023VH5797S"));
        QTest::mouseClick(prueba.control<QRadioButton>("OptionIdentificativo"), Qt::LeftButton);
        // parcela is a reference to the current parcel, so the later checks see changes made
        // through the window.
        const auto& parcela = prueba.ventana().conjunto().actual();
        QCOMPARE(parcela.identificativo, std::string("9872023VH5797S"));
        QCOMPARE(parcela.refCatastral, std::string("9872023VH5797S"));
        QVERIFY(!parcela.esRefCatastral);

        // The box is cleared before typing, so the new name replaces the old text instead of being
        // appended to it.
        caja(prueba)->clear();
        teclear(caja(prueba), QStringLiteral("Huerta"));
        QTest::mouseClick(prueba.control<QRadioButton>("OptionReferencia"), Qt::LeftButton);
        QCOMPARE(parcela.refCatastral, std::string("Huerta"));
        QCOMPARE(parcela.identificativo, std::string("Huerta"));
        QVERIFY(parcela.esRefCatastral);
    }

    // A second parcel is placed, so list index 1 is parcel 2 and index 0 is parcel 1. Each switch
    // must load the chosen parcel's reference into the box and never write the box's old text into
    // the parcel being left.
    void elegirParcelaNoEscribeSuNombreEnOtra() {
        VentanaPrueba prueba;
        auto& conjunto = prueba.ventana().conjunto();
        conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(1));
        conjunto.parcela(1).refCatastral = "1111111AA1111A";
        conjunto.parcela(2).esRefCatastral = true;
        conjunto.parcela(2).refCatastral = "2222222BB2222B";
        prueba.ventana().rellenarListaParcelas();
        // Emitting activated runs the window's handler directly, without moving the list's current
        // index.
        emit prueba.control<QComboBox>("ComboParcelas")->activated(1);
        QCOMPARE(caja(prueba)->text(), QStringLiteral("2222222BB2222B"));
        QCOMPARE(conjunto.parcela(1).refCatastral, std::string("1111111AA1111A"));
        emit prueba.control<QComboBox>("ComboParcelas")->activated(0);
        QCOMPARE(caja(prueba)->text(), QStringLiteral("1111111AA1111A"));
        QCOMPARE(conjunto.parcela(2).refCatastral, std::string("2222222BB2222B"));
    }

    // The first click, with an empty box, replaces "anterior" with an empty string. After typing,
    // the whole reference is copied and is also left selected in the box.
    void copiarLlevaLaCajaEnteraAlPortapapeles() {
        VentanaPrueba prueba;
        auto& portapapeles = prueba.plataforma().portapapeles;
        portapapeles.contenido = QStringLiteral("anterior");
        QTest::mouseClick(prueba.control<QAbstractButton>("Copy"), Qt::LeftButton);
        QCOMPARE(portapapeles.contenido, QString());
        teclear(caja(prueba), QStringLiteral("9872023VH5797S"));
        QTest::mouseClick(prueba.control<QAbstractButton>("Copy"), Qt::LeftButton);
        QCOMPARE(portapapeles.contenido, QStringLiteral("9872023VH5797S"));
        QCOMPARE(caja(prueba)->selectedText(), QStringLiteral("9872023VH5797S"));
    }

    // As Space does; with Ctrl held it is some other command's key and presses nothing.
    void enterSobreElBotonLoPulsa() {
        VentanaPrueba prueba;
        auto& portapapeles = prueba.plataforma().portapapeles;
        teclear(caja(prueba), QStringLiteral("9872023VH5797S"));
        auto* copiar = prueba.control<QAbstractButton>("Copy");
        portapapeles.contenido = QStringLiteral("anterior");
        // Ctrl+Return must leave the clipboard as it was, while plain Return copies.
        QTest::keyClick(copiar, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(portapapeles.contenido, QStringLiteral("anterior"));
        QTest::keyClick(copiar, Qt::Key_Return);
        QCOMPARE(portapapeles.contenido, QStringLiteral("9872023VH5797S"));
        // The clipboard is reset, so the keypad Enter is shown to copy on its own.
        portapapeles.contenido = QStringLiteral("anterior");
        QTest::keyClick(copiar, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(portapapeles.contenido, QStringLiteral("9872023VH5797S"));
    }
};

QTEST_MAIN(PrincipalIdentificador)
#include "principal_identificador_test.moc"
