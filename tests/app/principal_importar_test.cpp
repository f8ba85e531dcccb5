// The road from "Importar dibujo" to a listed, drawn and named parcel.
#include "support/acciones_ventana.h"

#include "dibujo/pantalla_dibujo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

namespace {

// Collects every entry's text in order, so a whole list can be compared in one check.
QStringList entradas(const QComboBox* lista) {
    QStringList todas;
    for (int i = 0; i < lista->count(); ++i)
        todas << lista->itemText(i);
    return todas;
}

} // namespace

class PrincipalImportar : public QObject {
    Q_OBJECT

private slots:
    // The Spanish locale makes the grid use "." for thousands and "," for decimals, which cells
    // such as "373.438,76" expect.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void ficheroDePuntosListadoDibujadoYMedido() {
        VentanaPrueba prueba;
        // Imports the seven-point fixture as a TXT file in the "N X Y .." layout.
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));

        const auto& dialogos = prueba.plataforma().dialogos;
        // Exactly one open dialog was requested, titled "Abrir archivo", defaulting to Txt, with
        // the first filter starting at *.Txt, and nothing else was shown.
        QCOMPARE(dialogos.peticionesAbrir.size(), std::size_t{1});
        QCOMPARE(dialogos.peticionesAbrir[0].titulo, QStringLiteral("Abrir archivo"));
        QCOMPARE(dialogos.peticionesAbrir[0].extensionDefecto, QStringLiteral("Txt"));
        QVERIFY(dialogos.peticionesAbrir[0].filtros.value(0).startsWith("Archivos (*.Txt"));
        QVERIFY(dialogos.mensajes.empty());

        const auto& parcela = prueba.ventana().conjunto().actual();
        QCOMPARE(parcela.puntos.size(), std::size_t{7});
        // Grid row 1 holds the first point. The second point's name is expected with a leading
        // space, and the coordinates in columns 1 and 2 are in the Spanish format.
        QCOMPARE(celda(prueba, 1, 0), QStringLiteral("P1"));
        QCOMPARE(celda(prueba, 2, 0), QStringLiteral(" P2"));
        QCOMPARE(celda(prueba, 1, 1), QStringLiteral("373.438,76"));
        QCOMPARE(celda(prueba, 1, 2), QStringLiteral("3.151.247,03"));
        // The area is shown in whole square metres, and the parcel counters are padded with
        // spaces.
        QCOMPARE(prueba.control<QLabel>("Label1")->text(), QStringLiteral(" S= 3238 m2"));
        QCOMPARE(prueba.control<QLabel>("Label15")->text(), QStringLiteral("Parcela:  1"));
        QCOMPARE(prueba.control<QLabel>("Label5")->text(), QStringLiteral("Parcelas:   1"));
        QCOMPARE(prueba.control<QComboBox>("ComboReferencia")->currentText(),
                 QStringLiteral("ETRS89 HUSO 30"));
        QCOMPARE(parcela.sistemaReferencia, std::string("ETRS89 HUSO 30"));
        QCOMPARE(entradas(prueba.control<QComboBox>("ComboParcelas")), QStringList{" 1"});
        // The imported path is split into the bare name and a folder that ends in "/".
        QCOMPARE(prueba.ventana().nombreFichero(), QStringLiteral("nxy_cr.txt"));
        QCOMPARE(prueba.ventana().rutaFichero(), QStringLiteral(TRAZALIA_FIXTURES "/puntos/"));
        QCOMPARE(prueba.control<QLabel>("Label6")->text(),
                 QStringLiteral("Clic izquierdo del ratón en un punto aumenta la imagen, clic con "
                                "el botón derecho restaura imagen"));
        // Every listed control must be enabled after a successful import. The control's name is
        // given as the failure message, so a failing check says which control it was.
        for (const char* encendido :
             {"BotonGrabarRGA", "AbrirIsla", "BotonAgregar", "VerIslas", "BotonDxf", "Guardar",
              "GuardarI", "TextRefCatastral", "BotonImprimir", "Exportar", "BotonGuardar",
              "BotonSuperficie", "Interseccion", "BotonCargar", "BotonRenumerar", "Check"})
            QVERIFY2(prueba.control<QWidget>(encendido)->isEnabled(), encendido);
        // The Parcela mode was already chosen: choosing it again changes no title.
        QCOMPARE(prueba.control<QLabel>("Titulo")->text(),
                 QStringLiteral("GENERADOR DE FICHEROS GML PARA CATASTRO (Versión  2.22)"));
    }

    // Focus is moved to another button after typing; only then are the parcel's reference and its
    // list entry checked.
    void nombrarLaParcelaImportada() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        auto* caja = prueba.control<QLineEdit>("TextRefCatastral");
        caja->setFocus();
        QTest::keyClicks(caja, QStringLiteral("9872023VH5797S"));
        prueba.control<QPushButton>("BotonSalir")->setFocus();
        QCOMPARE(prueba.ventana().conjunto().actual().refCatastral, std::string("9872023VH5797S"));
        QCOMPARE(entradas(prueba.control<QComboBox>("ComboParcelas")),
                 QStringList{"9872023VH5797S"});
    }

    // The threshold between the two cases lies at three points: two skip the question and three
    // ask it.
    void nuevoDibujoPreguntaSoloConTresPuntosOMas_data() {
        QTest::addColumn<int>("puntos");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("dos puntos") << 2 << false;
        QTest::newRow("tres puntos") << 3 << true;
    }

    void nuevoDibujoPreguntaSoloConTresPuntosOMas() {
        QFETCH(int, puntos);
        QFETCH(bool, pregunta);
        VentanaPrueba prueba;
        auto& parcela = prueba.ventana().conjunto().actual();
        // All the points are identical, because only their count matters here.
        parcela.puntos.assign(std::size_t(puntos), {"1", 440000, 4470000});
        auto& dialogos = prueba.plataforma().dialogos;
        // Cancelar is queued for the overwrite warning. In the two-point case no message is shown,
        // so this answer is not used there.
        dialogos.respuestas.push_back(Respuesta::Cancelar);
        QTest::mouseClick(prueba.control<QPushButton>("Abrir"), Qt::LeftButton);
        // With three points, cancelling the warning keeps the points and opens no file dialog.
        // With two points there is no warning and the dialog opens directly.
        if (pregunta) {
            QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
            QCOMPARE(dialogos.mensajes[0].texto,
                     QStringLiteral("Si abre un nuevo dibujo se eliminará el existente.  ¿Está "
                                    "seguro?"));
            QCOMPARE(dialogos.mensajes[0].titulo, QStringLiteral("¡Aviso de Trazalia!"));
            QCOMPARE(dialogos.mensajes[0].icono, Icono::Aviso);
            QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), std::size_t(puntos));
            QVERIFY(dialogos.peticionesAbrir.empty());
        } else {
            QVERIFY(dialogos.mensajes.empty());
            QCOMPARE(dialogos.peticionesAbrir.size(), std::size_t{1});
            // The file is chosen before the reset: a cancelled dialog keeps the points.
            QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), std::size_t(puntos));
        }
    }

    void dibujoConVariasParcelas() {
        VentanaPrueba prueba;
        importar(prueba, "DXF", {}, fixture("dxf/r2000_7parcelas.dxf"));
        QVERIFY(prueba.plataforma().dialogos.mensajes.empty());
        QCOMPARE(prueba.plataforma().dialogos.peticionesAbrir[0].extensionDefecto,
                 QStringLiteral("Dxf"));
        QCOMPARE(prueba.ventana().conjunto().numParcelas(), std::int16_t{7});
        auto* lista = prueba.control<QComboBox>("ComboParcelas");
        QCOMPARE(entradas(lista), (QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7"}));
        QCOMPARE(lista->currentText(), QStringLiteral(" 7"));
        QVERIFY(prueba.control<QCheckBox>("Check")->isChecked());
        QCOMPARE(prueba.control<QLabel>("Label6")->text(),
                 QStringLiteral(" Desmarcar la casilla -Dibujar todo- para ver las parcelas "
                                "individualmente"));
        QVERIFY(!lista->isEnabled());
        QVERIFY(celda(prueba, 1, 0).isEmpty());

        // Unchecking enables the list and fills the grid with the current parcel 7, whose first
        // point name appears in row 1.
        prueba.control<QCheckBox>("Check")->click();
        QVERIFY(lista->isEnabled());
        const auto& actual = prueba.ventana().conjunto().actual();
        QCOMPARE(prueba.ventana().conjunto().parcelaActual(), std::int16_t{7});
        QCOMPARE(celda(prueba, 1, 0), QString::fromStdString(actual.puntos[0].numero));
        QVERIFY(prueba.control<QLabel>("Label1")->text().startsWith(" S="));

        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand. Index 2
        // is parcel 3, and the label switches to the "parcela nº" form.
        lista->setCurrentIndex(2);
        emit lista->activated(2);
        QCOMPARE(prueba.ventana().conjunto().parcelaActual(), std::int16_t{3});
        QCOMPARE(prueba.control<QLabel>("Label5")->text(), QStringLiteral("parcela nº  3"));
    }

    // A second import must not duplicate the entries, so the separator list stays at 10 and the
    // reference list at 6.
    void importarDosVecesDejaDiezSeparadores() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        QCOMPARE(prueba.control<QComboBox>("ComboSeparadores")->count(), 10);
        QCOMPARE(prueba.control<QComboBox>("ComboReferencia")->count(), 6);
    }

    void referenciaGuardadaSinHusoSeSustituye() {
        QByteArray ver;
        // Builds stored settings in the layout checked in the options test: a length byte, a zero
        // byte, then each character followed by a zero. "TXT" becomes 3,0,'T',0,'X',0,'T',0.
        for (const QByteArray& texto :
             {QByteArray("TXT"), QByteArray("N X Y .."), QByteArray("REGCAN95 HUSO 28")}) {
            ver += char(texto.size());
            ver += '\0';
            for (char c : texto)
                ver += QByteArray(1, c) + QByteArray(1, '\0');
        }
        // The window is started with these settings. After the import it shows "ETRS89 HUSO 30",
        // not the stored "REGCAN95 HUSO 28".
        VentanaPrueba prueba(ver);
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        QCOMPARE(prueba.control<QComboBox>("ComboReferencia")->currentText(),
                 QStringLiteral("ETRS89 HUSO 30"));
    }

    void cargarAnadeTrasElUltimoPunto() {
        VentanaPrueba prueba;
        // Before anything is imported, Cargar opens no dialog.
        QTest::mouseClick(prueba.control<QPushButton>("BotonCargar"), Qt::LeftButton);
        QVERIFY(prueba.plataforma().dialogos.peticionesAbrir.empty());

        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        // Loading the same seven points with Cargar appends them: 7 + 7 = 14 points. The loaded
        // ones start at number 8, and mixing mode is on.
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"), "BotonCargar");
        const auto& parcela = prueba.ventana().conjunto().actual();
        QCOMPARE(parcela.puntos.size(), std::size_t{14});
        QCOMPARE(parcela.inicioCargados, std::int16_t{8});
        QVERIFY(prueba.ventana().conjunto().modoMezcla);
    }

    void agregarConLaUltimaParcelaVaciaNoHaceNada() {
        VentanaPrueba prueba;
        auto* agregar = prueba.control<QPushButton>("BotonAgregar");
        // The button is enabled by hand. With only an empty parcel, the click still opens no
        // dialog.
        agregar->setEnabled(true);
        QTest::mouseClick(agregar, Qt::LeftButton);
        QVERIFY(prueba.plataforma().dialogos.peticionesAbrir.empty());
    }

    void agregarUnDibujoAnadeSusParcelas() {
        VentanaPrueba prueba;
        importar(prueba, "DXF", {}, fixture("dxf/r2000_3parcelas.dxf"));
        // Adding the seven-parcel drawing to the three-parcel one gives 3 + 7 = 10 parcels, and
        // the last one added is current.
        importar(prueba, "DXF", {}, fixture("dxf/r2000_7parcelas.dxf"), "BotonAgregar");
        QCOMPARE(prueba.ventana().conjunto().numParcelas(), std::int16_t{10});
        QCOMPARE(prueba.ventana().conjunto().parcelaActual(), std::int16_t{10});
        QCOMPARE(prueba.control<QComboBox>("ComboParcelas")->count(), 10);
    }

    // Without a layer "Parcela" the window asks which layer holds the parcels; cancelling
    // reads nothing and says nothing more.
    void dibujoSinCapaParcelaPreguntaLaCapa_data() {
        // eleccion is the index chosen among the offered layers, or empty when the question is
        // cancelled. parcelas is how many parcels end up with points. Option 0 is "PARCELAS", with
        // 2 closed polylines, and option 1 is "0", with 1.
        QTest::addColumn<std::optional<int>>("eleccion");
        QTest::addColumn<int>("parcelas");
        QTest::newRow("PARCELAS") << std::optional<int>(0) << 2;
        QTest::newRow("0") << std::optional<int>(1) << 1;
        QTest::newRow("cancelada") << std::optional<int>() << 0;
    }

    void dibujoSinCapaParcelaPreguntaLaCapa() {
        QFETCH(std::optional<int>, eleccion);
        QFETCH(int, parcelas);
        VentanaPrueba prueba;
        auto& dialogos = prueba.plataforma().dialogos;
        dialogos.elecciones.push_back(eleccion);
        importar(prueba, "DXF", {}, fixture("dxf_reales/capas.dxf"));
        // Exactly one question is asked, listing each layer with its count of closed polylines in
        // singular or plural form.
        QCOMPARE(dialogos.eleccionesPedidas.size(), std::size_t{1});
        QCOMPARE(dialogos.eleccionesPedidas[0].texto,
                 QStringLiteral("El dibujo no tiene polilíneas cerradas en la capa Parcela.\n¿En "
                                "qué capa están las parcelas?"));
        QCOMPARE(dialogos.eleccionesPedidas[0].opciones,
                 (QStringList{"PARCELAS   (2 polilíneas cerradas)", "0   (1 polilínea cerrada)"}));
        QVERIFY(dialogos.mensajes.empty());
        const auto& conjunto = prueba.ventana().conjunto();
        // Parcels are numbered from 1 to numParcelas, and only the ones holding points are
        // counted.
        int leidas = 0;
        for (int i = 1; i <= conjunto.numParcelas(); ++i)
            leidas += conjunto.parcela(i).puntos.empty() ? 0 : 1;
        QCOMPARE(leidas, parcelas);
    }

    void losArcosSeAvisanConIconoDeInformacion() {
        VentanaPrueba prueba;
        // A drawing with arcs gives one message with the information icon, and the arcs become
        // straight sides for 28 points in all.
        importar(prueba, "DXF", {}, fixture("dxf_reales/arco_bulge.dxf"));
        const auto& mensajes = prueba.plataforma().dialogos.mensajes;
        QCOMPARE(mensajes.size(), std::size_t{1});
        QVERIFY(mensajes[0].texto.startsWith("Los arcos se han convertido en lados rectos"));
        QCOMPARE(mensajes[0].icono, Icono::Informacion);
        QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), std::size_t{28});
    }

    void islasDeUnFicheroDePuntos() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_parcela_con_isla.txt"));
        // The island file is read through AbrirIsla. The parcel gains one island, island view is
        // switched on with Option2 checked, and the grid's first row shows "ISLA" and "Nº  1".
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_isla.txt"), "AbrirIsla");
        const auto& parcela = prueba.ventana().conjunto().actual();
        QCOMPARE(parcela.islas.size(), std::size_t{1});
        QVERIFY(prueba.ventana().vistaIslas());
        QVERIFY(prueba.control<QRadioButton>("Option2")->isChecked());
        QCOMPARE(celda(prueba, 1, 1), QStringLiteral("ISLA"));
        QCOMPARE(celda(prueba, 1, 2), QStringLiteral("Nº  1"));
    }

    // Three situations in which the island button refuses to read a file, each with its own
    // message.
    void islasRechazadas_data() {
        QTest::addColumn<QString>("situacion");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("edificio") << "edificio"
                                  << "Por ahora no se admiten islas en Gml de edificio";
        QTest::newRow("dibujar todo")
            << "todo"
            << "Tiene que cambiar la opción a parcela individual para saber en que pacela se "
               "incrusta la isla";
        QTest::newRow("sin puntos")
            << "vacia"
            << "Tiene primero que cargar los puntos de la parcela que contenga la isla";
    }

    void islasRechazadas() {
        QFETCH(QString, situacion);
        QFETCH(QString, mensaje);
        VentanaPrueba prueba;
        // Only the empty case skips loading a drawing.
        if (situacion != QStringLiteral("vacia"))
            importar(prueba, "DXF", {}, fixture("dxf/r2000_3parcelas.dxf"));
        if (situacion == QStringLiteral("edificio"))
            QTest::mouseClick(prueba.control<QRadioButton>("OptionEdificio"), Qt::LeftButton);
        auto* islas = prueba.control<QPushButton>("AbrirIsla");
        // The button is enabled by hand, so the click reaches the handler in every case.
        islas->setEnabled(true);
        QTest::mouseClick(islas, Qt::LeftButton);
        const auto& mensajes = prueba.plataforma().dialogos.mensajes;
        QCOMPARE(mensajes.size(), std::size_t{1});
        QCOMPARE(mensajes[0].texto, mensaje);
        // The only open request counted is the one made by the import itself, so the island click
        // opens none in any case.
        QCOMPARE(prueba.plataforma().dialogos.peticionesAbrir.size(),
                 std::size_t(situacion == QStringLiteral("vacia") ? 0 : 1));
    }

    void ficheroQueNoExiste() {
        VentanaPrueba prueba;
        // A missing fixture gives one error message titled "¡Aviso de este programa!" and leaves
        // the parcel without points.
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/no_existe.txt"));
        const auto& mensajes = prueba.plataforma().dialogos.mensajes;
        QCOMPARE(mensajes.size(), std::size_t{1});
        QCOMPARE(mensajes[0].texto,
                 QStringLiteral("El fichero no existe, vuelva a ponerlo en la carpeta de su "
                                "programa o pídelo al distribuidor de su producto"));
        QCOMPARE(mensajes[0].titulo, QStringLiteral("¡Aviso de este programa!"));
        QCOMPARE(mensajes[0].icono, Icono::Error);
        QVERIFY(prueba.ventana().conjunto().actual().puntos.empty());
    }
};

QTEST_MAIN(PrincipalImportar)
#include "principal_importar_test.moc"
