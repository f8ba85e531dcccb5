// The cadastre's GML opened in the window: a block of parcels named by their references, a
// building in building mode, and an edited parcel handed back as a delivery file.
#include "support/acciones_ventana.h"

#include "gml/lector_gml.h"
#include "import/importacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Returns the texts of all the list's entries in order, so a test can compare them as a single
// list.
QStringList entradas(const QComboBox* lista) {
    QStringList todas;
    for (int i = 0; i < lista->count(); ++i)
        todas << lista->itemText(i);
    return todas;
}

// Each GML this test reads comes from the "gml/leer/" folder of the fixtures.
QString gml(const char* nombre) {
    return fixture(QStringLiteral("gml/leer/") + QString::fromUtf8(nombre));
}

} // namespace

class PrincipalGml : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void unaManzanaSeAbreConCadaParcelaPorSuReferencia() {
        VentanaPrueba prueba;
        importar(prueba, "GML", {}, gml("wfs_manzana.gml"));
        const auto& dialogos = prueba.plataforma().dialogos;
        // The open dialog proposes "Gml" as its extension, and its first filter lists "*.Gml".
        QCOMPARE(dialogos.peticionesAbrir[0].extensionDefecto, QStringLiteral("Gml"));
        QVERIFY(dialogos.peticionesAbrir[0].filtros.value(0).startsWith("Archivos (*.Gml"));
        // A block of parcels opens without any message.
        QVERIFY(dialogos.mensajes.empty());

        const auto& conjunto = prueba.ventana().conjunto();
        QCOMPARE(conjunto.numParcelas(), 3);
        QCOMPARE(entradas(prueba.control<QComboBox>("ComboParcelas")),
                 (QStringList{"2938101VK4723H", "2938102VK4723H", "2938103VK4723H"}));
        // After a GML import, Check is ticked and the layout combo is disabled.
        QVERIFY(prueba.control<QCheckBox>("Check")->isChecked());
        QVERIFY(!prueba.control<QComboBox>("ComboSeparadores")->isEnabled());
        // The file's system, not the one the window showed before, is shown and kept.
        QCOMPARE(prueba.control<QComboBox>("ComboReferencia")->currentText(),
                 QStringLiteral("ETRS89 HUSO 29"));
        // Each parcel keeps the system read from the file, "ETRS89 HUSO 29".
        for (int i = 1; i <= conjunto.numParcelas(); ++i)
            QCOMPARE(conjunto.parcela(i).sistemaReferencia, std::string("ETRS89 HUSO 29"));
        // The settings record GML as the type of the last file opened.
        QCOMPARE(prueba.ventana().ajustes().TipoFichero, std::string("GML"));
    }

    void unEdificioSeAbreEnModoEdificio() {
        VentanaPrueba prueba;
        importar(prueba, "GML", {}, gml("edificio_sede.gml"));
        // A building file switches the window to building mode, with the same buttons as choosing
        // OptionEdificio.
        QVERIFY(prueba.ventana().conjunto().actual().esEdificio);
        QVERIFY(prueba.control<QRadioButton>("OptionEdificio")->isChecked());
        QCOMPARE(prueba.control<QPushButton>("Guardar")->text(), QStringLiteral("GML edificio"));
        QVERIFY(!prueba.control<QPushButton>("GuardarI")->isEnabled());
        // What the document cannot hold is told, in one message.
        const auto& mensajes = prueba.plataforma().dialogos.mensajes;
        QCOMPARE(mensajes.size(), std::size_t{1});
        QVERIFY(mensajes[0].texto.contains(QStringLiteral("BuildingPart")));
    }

    // Both buttons are expected to show the notice the import code provides for a GML file.
    void islasYCargarNoLeenUnGml_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("Importar Islas")
            << "AbrirIsla" << QString::fromUtf8(trazalia::AVISO_ISLAS_GML);
        QTest::newRow("Cargar") << "BotonCargar" << QString::fromUtf8(trazalia::AVISO_CARGAR_GML);
    }

    void islasYCargarNoLeenUnGml() {
        QFETCH(QString, boton);
        QFETCH(QString, mensaje);
        VentanaPrueba prueba;
        importar(prueba, "GML", {}, gml("wfs_una_parcela.gml"));
        // The points are copied before the click, so the count after it can be compared with the
        // count before.
        const auto puntos = prueba.ventana().conjunto().actual().puntos;
        pulsar(prueba, boton.toLatin1().constData());
        const auto& dialogos = prueba.plataforma().dialogos;
        QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
        QCOMPARE(dialogos.mensajes[0].texto, mensaje);
        // The only open request is the one from importing, so neither button asks for a file.
        QCOMPARE(dialogos.peticionesAbrir.size(), std::size_t{1});
        QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), puntos.size());
    }

    void unaParcelaEditadaSeEntregaDeNuevo() {
        VentanaPrueba prueba;
        importar(prueba, "GML", {}, gml("wfs_una_parcela.gml"));
        QCOMPARE(prueba.control<QLineEdit>("TextRefCatastral")->text(),
                 QStringLiteral("2938101VK4723H"));
        QVERIFY(prueba.control<QRadioButton>("OptionReferencia")->isChecked());
        QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), std::size_t{4});

        // Selecting row 2 and inserting adds a point: 4 become 5.
        clicEnFila(prueba, 2);
        pulsar(prueba, "BotonInsertar");
        const trazalia::ConjuntoParcelas& editado = prueba.ventana().conjunto();
        QCOMPARE(editado.actual().puntos.size(), std::size_t{5});

        QTemporaryDir carpeta;
        // The name already ends in ".Gml", and the file is read back under that same name.
        prueba.plataforma().dialogos.ficherosGuardar.push_back(carpeta.filePath("entrega.Gml"));
        pulsar(prueba, "GuardarI");
        const auto& mensajes = prueba.plataforma().dialogos.mensajes;
        QCOMPARE(mensajes.size(), std::size_t{1});
        QCOMPARE(mensajes[0].texto, QStringLiteral("GML de parcela creado"));

        trazalia::ConjuntoParcelas leido;
        // The set is emptied before reading; afterwards, its reference, system and five points are
        // compared with the edited set.
        leido.vaciarConjunto();
        const auto resultado =
            trazalia::leerGmlParcelas(leido, carpeta.filePath("entrega.Gml").toStdString(), false);
        QVERIFY(resultado.leido);
        QCOMPARE(leido.actual().refCatastral, std::string("2938101VK4723H"));
        // The written file carries "ETRS89 HUSO 30".
        QCOMPARE(leido.actual().sistemaReferencia, std::string("ETRS89 HUSO 30"));
        QCOMPARE(leido.actual().puntos.size(), std::size_t{5});
        // Each coordinate read back must equal the edited point at the same position, so order is
        // checked as well as count.
        for (std::size_t i = 0; i < 5; ++i) {
            QCOMPARE(leido.actual().puntos[i].x, editado.actual().puntos[i].x);
            QCOMPARE(leido.actual().puntos[i].y, editado.actual().puntos[i].y);
        }
    }
};

QTEST_MAIN(PrincipalGml)
#include "principal_gml_test.moc"
