// Intersection point, merge, islands and declared area, from the main window's buttons.
#include "support/acciones_ventana.h"

#include "edicion/form_fusionar.h"
#include "edicion/form_interseccion.h"
#include "edicion/form_ref_islas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using trazalia::Punto;

namespace {

// A 40 m by 25 m rectangle, 1000 m2, at UTM coordinates, with corners numbered 1 to 4.
const QByteArray RECTANGULO = "1 440000 4470000\n"
                              "2 440040 4470000\n"
                              "3 440040 4470025\n"
                              "4 440000 4470025\n";

// A window with one parcel imported from a point file.
class Prueba {
public:
    // Writes the points to parcela.txt in the temporary folder, then imports that file as a TXT
    // point list.
    explicit Prueba(const QByteArray& puntos = RECTANGULO) {
        importar(ventana, "TXT", "N X Y ..",
                 escribirFichero(carpeta, QStringLiteral("parcela.txt"), puntos));
    }

    // carpeta is declared before ventana, so it is destroyed after it and the point file outlives
    // the window.
    QTemporaryDir carpeta;
    VentanaPrueba ventana;
};

// Finds a child by object name and stops the whole test run through qFatal if it is missing. A
// renamed control then fails with its name rather than through a null pointer.
template <typename T> T* hijo(QWidget& ventana, const char* nombre) {
    T* encontrado = ventana.findChild<T*>(QString::fromLatin1(nombre));
    if (!encontrado)
        qFatal("No existe el control %s", nombre);
    return encontrado;
}

// Types into each box in turn, moving on with Enter as the user does.
void teclear(QWidget& ventana, const QStringList& textos) {
    // Boxes are named TextP1, TextP2 and so on by position. An empty text only presses Enter,
    // leaving the box's contents unchanged.
    for (int i = 0; i < textos.size(); ++i) {
        auto* caja = hijo<QLineEdit>(ventana, QStringLiteral("TextP%1").arg(i + 1).toLatin1());
        caja->setFocus();
        QTest::keyClicks(caja, textos[i]);
        QTest::keyClick(caja, Qt::Key_Return);
    }
}

// Two square islands inside the rectangle: 10 m by 10 m with 4 points, 5 m by 5 m with 5.
void anadirIslas(Principal& ventana) {
    // Writes the islands straight into the current parcel, bypassing the window's commands, then
    // redraws with refrescoCompleto. The ranges 1–4 and 5–9 index puntosIslas. The islands cover
    // 100 and 25 m², so the parcel shows 1000 - 125 = 875.
    trazalia::Parcela& parcela = ventana.conjunto().actual();
    parcela.puntosIslas = {{"1", 440005, 4470005}, {"2", 440015, 4470005}, {"3", 440015, 4470015},
                           {"4", 440005, 4470015}, {"5", 440020, 4470005}, {"6", 440025, 4470005},
                           {"7", 440025, 4470010}, {"8", 440022, 4470010}, {"9", 440020, 4470010}};
    parcela.islas = {{1, 4, "ISLA1"}, {5, 9, "ISLA2"}};
    ventana.refrescoCompleto(0);
}

// Returns an empty QString when no message was shown, so rows that expect no message compare
// against "".
QString ultimoMensaje(VentanaPrueba& prueba) {
    const auto& mensajes = prueba.plataforma().dialogos.mensajes;
    return mensajes.empty() ? QString() : mensajes.back().texto;
}

} // namespace

class PrincipalEdicion : public QObject {
    Q_OBJECT

private slots:
    // The Spanish locale gives the grid dot thousands and comma decimals, as in 440.020,00.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void interseccionDeLasDiagonales() {
        Prueba inicio;
        VentanaPrueba& prueba = inicio.ventana;
        // The focus is read while the window is open: it is gone once the command ends.
        QString titulo, trasLetra, foco1, foco2;
        const auto enFoco = [](QWidget& ventana) {
            return ventana.focusWidget() ? ventana.focusWidget()->objectName() : QString();
        };
        // The callback runs while the modal window blocks inside pulsar. Results are captured by
        // reference and compared only after pulsar returns.
        alAbrirseModal([&](QWidget& ventana) {
            titulo = ventana.windowTitle();
            auto* p1 = hijo<QLineEdit>(ventana, "TextP1");
            p1->setFocus();
            QTest::keyClicks(p1, QStringLiteral("1x")); // a letter is refused
            trasLetra = p1->text();
            QTest::keyClick(p1, Qt::Key_Return);
            foco1 = enFoco(ventana);
            teclear(ventana, {"", "3", "2", "4"});
            foco2 = enFoco(ventana);
            capturarSiSePide(ventana, "TRAZALIA_CAPTURA_INTERSECCION");
            // Enter at the end of the chain presses the button it reached.
            QTest::keyClick(ventana.focusWidget(), Qt::Key_Return);
        });
        pulsar(prueba, "Interseccion");
        QCOMPARE(titulo, QStringLiteral("Crear punto por intersección"));
        QCOMPARE(trasLetra, QStringLiteral("1"));
        QCOMPARE(foco1, QStringLiteral("TextP2"));
        QCOMPARE(foco2, QStringLiteral("BotonCrear"));
        const auto& puntos = prueba.ventana().conjunto().actual().puntos;
        QCOMPARE(puntos.size(), std::size_t{5});
        QCOMPARE(puntos.back(), (Punto{"5", 440020, 4470012.5}));
        QCOMPARE(celda(prueba, 5, 1), QStringLiteral("440.020,00"));
        QCOMPARE(celda(prueba, 5, 2), QStringLiteral("4.470.012,50"));
    }

    // Points 1–2 and 4–3 are the two long sides, both horizontal. The window must stay open after
    // Crear, a message must appear, and the points must not change.
    void interseccionRechazadaDejaLaVentanaAbierta() {
        Prueba inicio;
        VentanaPrueba& prueba = inicio.ventana;
        const auto antes = prueba.ventana().conjunto().actual().puntos;
        bool seguiaAbierta = false;
        alAbrirseModal([&](QWidget& ventana) {
            teclear(ventana, {"1", "2", "4", "3"});
            QTest::mouseClick(hijo<QPushButton>(ventana, "BotonCrear"), Qt::LeftButton);
            seguiaAbierta = ventana.isVisible();
        });
        pulsar(prueba, "Interseccion");
        QVERIFY(seguiaAbierta);
        QVERIFY(ultimoMensaje(prueba).startsWith(QStringLiteral("Las dos rectas son paralelas")));
        QCOMPARE(prueba.ventana().conjunto().actual().puntos, antes);
    }

    void interseccionNecesitaCuatroPuntos() {
        // Cuts the text at the last "4 ", the start of point 4's line, leaving three points.
        Prueba inicio(RECTANGULO.left(RECTANGULO.lastIndexOf("4 ")));
        VentanaPrueba& prueba = inicio.ventana;
        QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), std::size_t{3});
        bool abierta = false;
        alAbrirseModal([&](QWidget&) { abierta = true; });
        pulsar(prueba, "Interseccion");
        // Processing pending events lets any window that was about to open do so before the check.
        QCoreApplication::processEvents();
        QVERIFY(!abierta);
    }

    void fusionDeTresParcelas() {
        VentanaPrueba prueba;
        importar(prueba, "DXF", {}, fixture("dxf/r2000_3parcelas.dxf"));
        if (prueba.control<QCheckBox>("Check")->isChecked())
            QTest::mouseClick(prueba.control<QCheckBox>("Check"), Qt::LeftButton);
        const auto antes = prueba.ventana().conjunto();
        QString titulo, foco, explicacion;
        alAbrirseModal([&](QWidget& ventana) {
            titulo = ventana.windowTitle();
            explicacion = hijo<QLabel>(ventana, "Titulo")->text();
            teclear(ventana, {"1", "3"});
            foco = ventana.focusWidget() ? ventana.focusWidget()->objectName() : QString();
            capturarSiSePide(ventana, "TRAZALIA_CAPTURA_FUSION");
            // Keypad Enter, with its modifier, is sent to the focused BotonFus to press it.
            QTest::keyClick(ventana.focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        });
        pulsar(prueba, "BotonFusionar");
        QCOMPARE(titulo, QStringLiteral("Fusionar dos parcelas en una"));
        // Three paragraphs, each on lines of its own however the label wraps.
        const QStringList parrafos = explicacion.split(QLatin1Char('\n'));
        QCOMPARE(parrafos.size(), 3);
        QVERIFY(parrafos[0].endsWith(
            QStringLiteral("absorba la fusión y la parcela 2 será eliminada.")));
        QVERIFY(parrafos[1].startsWith(QStringLiteral("Durante el proceso")));
        QCOMPARE(
            parrafos[2],
            QStringLiteral("Ambas parcelas fusionadas comparten la misma referencia catastral."));
        // No double spaces may be left where the explanation's lines were joined.
        QVERIFY(!explicacion.contains(QStringLiteral("  ")));
        QCOMPARE(foco, QStringLiteral("BotonFus"));

        const auto& conjunto = prueba.ventana().conjunto();
        QCOMPARE(conjunto.numParcelas(), std::int16_t{2});
        QCOMPARE(prueba.control<QComboBox>("ComboParcelas")->count(), 2);
        // Parcel 3's points become the first enclosure of parcel 1, and the old parcel 2 stays
        // unchanged as number 2.
        QCOMPARE(conjunto.parcela(1).recintos.at(0).puntos, antes.parcela(3).puntos);
        QCOMPARE(conjunto.parcela(2), antes.parcela(2));
        const int cuenta = static_cast<int>(conjunto.parcela(1).puntos.size());
        // Row 1 heads parcel 1's own part and rows 2 to cuenta+1 hold its points. Row cuenta+2
        // heads enclosure 2, whose number has two spaces.
        QCOMPARE(celda(prueba, 1, 1), QStringLiteral("RECINTO"));
        QCOMPARE(celda(prueba, 1, 2), QStringLiteral("Nº 1"));
        QCOMPARE(celda(prueba, cuenta + 2, 2), QStringLiteral("Nº  2"));
        QCOMPARE(prueba.control<QLabel>("Label5")->text(), QStringLiteral("parcela nº  1"));
    }

    void fusionRechazadaNoCambiaNada() {
        VentanaPrueba prueba;
        importar(prueba, "DXF", {}, fixture("dxf/r2000_3parcelas.dxf"));
        if (prueba.control<QCheckBox>("Check")->isChecked())
            QTest::mouseClick(prueba.control<QCheckBox>("Check"), Qt::LeftButton);
        const auto antes = prueba.ventana().conjunto();
        alAbrirseModal([](QWidget& ventana) {
            // Entering 3 then 1 is refused with a message, and all three parcels stay exactly as
            // before.
            teclear(ventana, {"3", "1"});
            QTest::mouseClick(hijo<QPushButton>(ventana, "BotonFus"), Qt::LeftButton);
        });
        pulsar(prueba, "BotonFusionar");
        QVERIFY(ultimoMensaje(prueba).startsWith(QStringLiteral("La parcela 2 debe ser")));
        QCOMPARE(prueba.ventana().conjunto().numParcelas(), std::int16_t{3});
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(prueba.ventana().conjunto().parcela(i), antes.parcela(i));
    }

    void fusionEnModoEdificioNoSeAbre() {
        VentanaPrueba prueba;
        importar(prueba, "DXF", {}, fixture("dxf/r2000_3parcelas.dxf"));
        if (prueba.control<QCheckBox>("Check")->isChecked())
            QTest::mouseClick(prueba.control<QCheckBox>("Check"), Qt::LeftButton);
        // In building mode the merge button shows a message and never opens its window.
        QTest::mouseClick(prueba.control<QRadioButton>("OptionEdificio"), Qt::LeftButton);
        bool abierta = false;
        alAbrirseModal([&](QWidget&) { abierta = true; });
        pulsar(prueba, "BotonFusionar");
        QCoreApplication::processEvents();
        QVERIFY(!abierta);
        QCOMPARE(ultimoMensaje(prueba),
                 QStringLiteral("Por ahora no se admiten fusiones en Gml de edificio"));
    }

    void ventanaDeIslas() {
        Prueba inicio;
        VentanaPrueba& prueba = inicio.ventana;
        anadirIslas(prueba.ventana());
        QStringList entradas;
        QString titulo, superficie, referencia2;
        int filas = 0;
        alAbrirseModal([&](QWidget& ventana) {
            auto* lista = hijo<QComboBox>(ventana, "ComboIslas");
            for (int i = 0; i < lista->count(); ++i)
                entradas << lista->itemText(i);
            // The points model holds 4 rows, as many as island 1 has points.
            filas = hijo<QTableView>(ventana, "GridPuntos")->model()->rowCount() + 1;
            titulo = hijo<QLabel>(ventana, "Label15")->text();
            superficie = hijo<QLabel>(ventana, "Label1")->text();
            auto* caja = hijo<QLineEdit>(ventana, "TextRefCatastral");
            caja->selectAll();
            QTest::keyClicks(caja, QStringLiteral("1234567890123"));
            lista->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, so it is emitted by hand to make the window
            // show island 2's reference.
            emit lista->activated(1);
            referencia2 = caja->text();
            caja->selectAll();
            QTest::keyClicks(caja, QStringLiteral("ABCDEFGHIJKLMN"));
            capturarSiSePide(ventana, "TRAZALIA_CAPTURA_ISLAS");
            QTest::mouseClick(hijo<QPushButton>(ventana, "BotonSalir"), Qt::LeftButton);
        });
        pulsar(prueba, "VerIslas");
        QCOMPARE(entradas, (QStringList{" 1", " 2"}));
        QCOMPARE(filas, 5);
        QCOMPARE(titulo, QStringLiteral("Listado de puntos Isla nº 1"));
        QCOMPARE(superficie, QStringLiteral("Sup. Isla nº 1 = 100 m2"));
        QCOMPARE(referencia2, QStringLiteral("ISLA2"));
        // The 13-character reference for island 1 draws a warning, but both typed references are
        // still stored.
        QCOMPARE(ultimoMensaje(prueba),
                 QStringLiteral("La isla nº 1 tiene menor o mayor número de dígitos de los que "
                                "corresponde a la referencia catastral"));
        const auto& islas = prueba.ventana().conjunto().actual().islas;
        QCOMPARE(islas[0].referencia, std::string("1234567890123"));
        QCOMPARE(islas[1].referencia, std::string("ABCDEFGHIJKLMN"));
    }

    // With no islands, neither a window nor a message appears.
    void verIslasSinIslasNoAbreNada() {
        Prueba inicio;
        bool abierta = false;
        alAbrirseModal([&](QWidget&) { abierta = true; });
        pulsar(inicio.ventana, "VerIslas");
        QCoreApplication::processEvents();
        QVERIFY(!abierta);
        QVERIFY(inicio.ventana.plataforma().dialogos.mensajes.empty());
    }

    void eliminarIslasConConfirmacion() {
        Prueba inicio;
        VentanaPrueba& prueba = inicio.ventana;
        // An import leaves the parcel's own buttons off; "Dibujar todo" and back brings them.
        for (int vez = 0; vez < 2; ++vez)
            QTest::mouseClick(prueba.control<QCheckBox>("Check"), Qt::LeftButton);
        pulsar(prueba, "EliminarIslas");
        QCOMPARE(ultimoMensaje(prueba), QStringLiteral("No existen islas en esta parcela"));

        anadirIslas(prueba.ventana());
        const QString conIslas = prueba.control<QLabel>("Label1")->text();
        auto& dialogos = prueba.plataforma().dialogos;
        // Each queued answer serves one question: Cancelar keeps both islands, and the later
        // Aceptar removes them and their points.
        dialogos.respuestas = {Respuesta::Cancelar};
        pulsar(prueba, "EliminarIslas");
        QCOMPARE(dialogos.mensajes.back().titulo, QStringLiteral("¡Aviso de Trazalia!"));
        QCOMPARE(dialogos.mensajes.back().texto,
                 QStringLiteral(
                     "Confirmar la eliminación de las islas de la parcela actual  ¿Está seguro?"));
        QCOMPARE(prueba.ventana().conjunto().actual().islas.size(), std::size_t{2});

        dialogos.respuestas = {Respuesta::Aceptar};
        pulsar(prueba, "EliminarIslas");
        QVERIFY(prueba.ventana().conjunto().actual().islas.empty());
        QVERIFY(prueba.ventana().conjunto().actual().puntosIslas.empty());
        QCOMPARE(conIslas, QStringLiteral(" S= 875 m2"));
        QCOMPARE(prueba.control<QLabel>("Label1")->text(), QStringLiteral(" S= 1000 m2"));
    }

    // Each row gives the typed answer, the rounding option, the stored value, the area label and
    // the message. 999 is stored and shown. 1002 is stored with a warning while the label keeps
    // 1000. 999,567 without rounding becomes 999.57. Zero, an empty answer and a non-number all
    // leave nothing stored.
    void superficieDeclarada_data() {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("redondeo");
        QTest::addColumn<float>("fijada");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("mensaje");
        const QString distinta = QStringLiteral("SUPERFICIE DE PARCELA DIFERENTE A LA REALIDAD");
        QTest::newRow("dentro") << "999" << true << 999.0f << " S= 999 m2"
                                << "";
        QTest::newRow("fuera: avisa y se guarda")
            << "1002" << true << 1002.0f << " S= 1000 m2" << distinta;
        QTest::newRow("dos decimales sin redondeo")
            << "999,567" << false << 999.57f << " S= 999.57 m2"
            << "";
        QTest::newRow("cero: no cuenta") << "0" << true << 0.0f << " S= 1000 m2"
                                         << "";
        QTest::newRow("cancelar") << "" << true << 0.0f << " S= 1000 m2"
                                  << "";
        QTest::newRow("no es un número")
            << "mil" << true << 0.0f << " S= 1000 m2"
            << "La superficie escrita no es un número. Escríbala con cifras, por ejemplo "
               "1234,56";
    }

    void superficieDeclarada() {
        QFETCH(QString, respuesta);
        QFETCH(bool, redondeo);
        QFETCH(float, fijada);
        QFETCH(QString, etiqueta);
        QFETCH(QString, mensaje);
        Prueba inicio;
        VentanaPrueba& prueba = inicio.ventana;
        QTest::mouseClick(
            prueba.control<QRadioButton>(redondeo ? "OptionSiredondeo" : "OptionNoredondeo"),
            Qt::LeftButton);
        prueba.plataforma().dialogos.textos = {respuesta};
        pulsar(prueba, "BotonSuperficie");
        // The input request records its prompt, its title and an initial value of "1000", the
        // computed area of the rectangle.
        const auto& pedida = prueba.plataforma().dialogos.entradas.at(0);
        QCOMPARE(pedida.texto, QStringLiteral("Introduce la nueva superficie"));
        QCOMPARE(pedida.titulo, QStringLiteral("Nueva superficie"));
        QCOMPARE(pedida.valorInicial, QStringLiteral("1000"));
        QCOMPARE(prueba.ventana().conjunto().actual().superficieFijada, fijada);
        QCOMPARE(prueba.control<QLabel>("Label1")->text(), etiqueta);
        QCOMPARE(ultimoMensaje(prueba), mensaje);
    }
};

QTEST_MAIN(PrincipalEdicion)
#include "principal_edicion_test.moc"
