// The other outputs of the main window: point file, DXF drawing and spreadsheet.
#include "support/ventana_prueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Imports a copy of a fixture from its own folder, so the outputs named after it land there.
QString importarCopia(VentanaPrueba& prueba, const QTemporaryDir& carpeta, const char* fixture,
                      const QString& tipo, const QString& formato = {}) {
    // The copy lands in the test's own folder, so any output named after the fixture is written
    // there and removed with the folder.
    const QString copia = carpeta.filePath(QFileInfo(QString::fromUtf8(fixture)).fileName());
    QFile::copy(QStringLiteral(TRAZALIA_FIXTURES "/") + QString::fromUtf8(fixture), copia);
    auto* fichero = prueba.control<QComboBox>("ComboFichero");
    fichero->setCurrentText(tipo);
    // setCurrentText alone does not emit activated, which Qt emits only for a user's choice, so
    // the signal is emitted by hand to run the window's handler.
    emit fichero->activated(fichero->currentIndex());
    // DXF imports pass no format, so the separator box is left as it is.
    if (!formato.isEmpty()) {
        auto* separadores = prueba.control<QComboBox>("ComboSeparadores");
        separadores->setCurrentText(formato);
        emit separadores->activated(separadores->currentIndex());
    }
    // The path is queued before the click, so it is there when Abrir asks for a file.
    prueba.plataforma().dialogos.ficherosAbrir.push_back(copia);
    QTest::mouseClick(prueba.control<QPushButton>("Abrir"), Qt::LeftButton);
    return copia;
}

QStringList textosMostrados(VentanaPrueba& prueba) {
    // Message texts, in the order they were shown.
    QStringList textos;
    for (const MensajeMostrado& m : prueba.plataforma().dialogos.mensajes)
        textos << m.texto;
    return textos;
}

} // namespace

class PrincipalSalidas : public QObject {
    Q_OBJECT

private slots:
    void ficheroDePuntosQueSeVuelveALeer() {
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        importarCopia(prueba, carpeta, "puntos/nxy_cr.txt", "TXT", "N X Y ..");
        const auto antes = prueba.ventana().conjunto().actual().puntos;
        const QString salida = carpeta.filePath("copia.txt");
        prueba.plataforma().dialogos.ficherosGuardar.push_back(salida);
        QTest::mouseClick(prueba.control<QPushButton>("BotonGuardar"), Qt::LeftButton);
        QCOMPARE(prueba.plataforma().dialogos.peticionesGuardar.at(0).titulo,
                 QStringLiteral("Introduce un nombre para salvar archivo de puntos sin extensión"));
        QCOMPARE(textosMostrados(prueba),
                 QStringList{"Fichero de puntos de texto exportado en formato Punto espacio "
                             "Coordenada X espacio Coordenada Y"});

        prueba.plataforma().dialogos.ficherosAbrir.push_back(salida);
        QTest::mouseClick(prueba.control<QPushButton>("Abrir"), Qt::LeftButton);
        const auto despues = prueba.ventana().conjunto().actual().puntos;
        // The saved file is reopened with the same format. Only x and y are compared point by
        // point; the point numbers are not.
        QCOMPARE(despues.size(), antes.size());
        for (std::size_t i = 0; i < antes.size(); ++i) {
            QCOMPARE(despues[i].x, antes[i].x);
            QCOMPARE(despues[i].y, antes[i].y);
        }
    }

    void dxfDeLaParcelaConSusNumeros() {
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        importarCopia(prueba, carpeta, "dxf/r2000_1parcela.dxf", "DXF");
        QVERIFY(!prueba.control<QCheckBox>("Check")->isChecked());
        // "1.5" answers the text-height prompt. The drawing is named after the fixture's base name
        // plus "_ 1.Dxf", and QVERIFY2 lists the folder if the file is missing.
        prueba.plataforma().dialogos.textos.push_back(QStringLiteral("1.5"));
        QTest::mouseClick(prueba.control<QPushButton>("BotonDxf"), Qt::LeftButton);
        QCOMPARE(prueba.plataforma().dialogos.entradas.at(0).texto,
                 QStringLiteral("Introduce la altura para número del punto"));
        const QString escrito = carpeta.filePath("r2000_1parcela_ 1.Dxf");
        QVERIFY2(QFile::exists(escrito), qPrintable(QDir(carpeta.path()).entryList().join(", ")));
        QCOMPARE(
            textosMostrados(prueba).value(0),
            QStringLiteral("Fichero Dxf de parcela con puntos y número de puntos de nombre: ") +
                escrito);

        // The drawing reads back as the same parcel.
        prueba.plataforma().dialogos.ficherosAbrir.push_back(escrito);
        const auto antes = prueba.ventana().conjunto().actual().puntos;
        // The written drawing must read back with as many points as the parcel had.
        QTest::mouseClick(prueba.control<QPushButton>("Abrir"), Qt::LeftButton);
        QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), antes.size());
    }

    void dxfSinAlturaNoEscribeNada() {
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        importarCopia(prueba, carpeta, "dxf/r2000_1parcela.dxf", "DXF");
        // An empty height writes nothing: the folder still holds only the copied fixture, and no
        // message is shown.
        prueba.plataforma().dialogos.textos.push_back(QString());
        QTest::mouseClick(prueba.control<QPushButton>("BotonDxf"), Qt::LeftButton);
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files).size(), 1);
        QVERIFY(textosMostrados(prueba).isEmpty());
    }

    void hojaQueNadieAbreQuedaALaVista() {
        QTemporaryDir temporal;
        // TMPDIR sends the spreadsheet into a folder this test owns. It is unset at the end so
        // later tests use the usual place.
        qputenv("TMPDIR", QFile::encodeName(temporal.path()));
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        importarCopia(prueba, carpeta, "puntos/nxy_cr.txt", "TXT", "N X Y ..");
        // The desktop reports that the file could not be opened. No message appears, one open was
        // tried, and the label shows the path so the user can still find the sheet.
        prueba.plataforma().escritorio.resultado = false;
        QTest::mouseClick(prueba.control<QPushButton>("Exportar"), Qt::LeftButton);
        QVERIFY(textosMostrados(prueba).isEmpty());
        QCOMPARE(prueba.plataforma().escritorio.abiertos.size(), 1);
        const QString hoja = prueba.plataforma().escritorio.abiertos.at(0);
        QVERIFY(QFile::exists(hoja));
        QVERIFY(prueba.control<QLabel>("Label6")->text().contains(hoja));
        qunsetenv("TMPDIR");
    }

    void imprimirPreguntaLaCabeceraYRespetaElCancelar() {
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        importarCopia(prueba, carpeta, "puntos/nxy_cr.txt", "TXT", "N X Y ..");
        auto& dialogos = prueba.plataforma().dialogos;
        dialogos.textos.push_back(QStringLiteral("finca la vega"));
        // false declines the printer dialog. Exactly one prompt and one printer request are made,
        // and no message follows the cancel.
        dialogos.impresoras.push_back(false);
        QTest::mouseClick(prueba.control<QPushButton>("BotonImprimir"), Qt::LeftButton);
        QCOMPARE(dialogos.entradas.size(), std::size_t{1});
        QCOMPARE(dialogos.entradas[0].texto,
                 QStringLiteral("Introduce un texto para ampliar la cabecera del listado de "
                                "coordenadas"));
        QCOMPARE(dialogos.impresorasPedidas, 1);
        QVERIFY(dialogos.mensajes.empty());
        QCOMPARE(prueba.control<QPushButton>("BotonImprimir")->actions().size(), 1);
    }

    void proyectoGuardadoYVueltoACargar() {
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        importarCopia(prueba, carpeta, "dxf/r2000_3parcelas.dxf", "DXF");
        auto& conjunto = prueba.ventana().conjunto();
        // The Ñ and the & must come back unchanged after the round trip. The whole set is copied
        // before saving so it can be compared after loading.
        conjunto.parcela(2).identificativo = "Huerta Ñ-2";
        conjunto.Peticionario = "Ana & Luis";
        const auto guardado = conjunto;
        auto& dialogos = prueba.plataforma().dialogos;
        dialogos.ficherosGuardar.push_back(carpeta.filePath("obra.txt"));
        QTest::mouseClick(prueba.control<QPushButton>("BotonGrabarRGA"), Qt::LeftButton);
        // Saving as obra.txt drops the extension and keeps the dot, so the stored path is "obra."
        // and the file on disk is obra.Rga.
        QCOMPARE(prueba.ventana().rutaRga(), carpeta.filePath("obra."));
        QVERIFY(QFile::exists(carpeta.filePath("obra.Rga")));

        // Aceptar answers the first of the two messages, and the second carries the warning title.
        dialogos.respuestas.push_back(Respuesta::Aceptar);
        dialogos.ficherosAbrir.push_back(carpeta.filePath("obra.Rga"));
        QTest::mouseClick(prueba.control<QPushButton>("CargarRga"), Qt::LeftButton);
        QCOMPARE(dialogos.mensajes.size(), std::size_t{2});
        QCOMPARE(dialogos.mensajes[1].titulo, QStringLiteral("¡Aviso de Trazalia!"));
        const auto& cargado = prueba.ventana().conjunto();
        QCOMPARE(cargado.numParcelas(), guardado.numParcelas());
        // parcela is 1-based, so the loop runs from 1 to numParcelas inclusive.
        for (int i = 1; i <= guardado.numParcelas(); ++i) {
            QVERIFY(cargado.parcela(i).puntos == guardado.parcela(i).puntos);
            QCOMPARE(cargado.parcela(i).identificativo, guardado.parcela(i).identificativo);
        }
        QCOMPARE(cargado.Peticionario, std::string("Ana & Luis"));
        // After loading, Check is ticked and all three parcels are in the combo box.
        QVERIFY(prueba.control<QCheckBox>("Check")->isChecked());
        QCOMPARE(prueba.control<QComboBox>("ComboParcelas")->count(), 3);
    }

    void proyectoDefectuosoNoTocaElDibujo() {
        QTemporaryDir carpeta;
        VentanaPrueba prueba;
        importarCopia(prueba, carpeta, "puntos/nxy_cr.txt", "TXT", "N X Y ..");
        const auto antes = prueba.ventana().conjunto().actual().puntos;
        const QString malo = carpeta.filePath("malo.Rga");
        QFile fichero(malo);
        QVERIFY(fichero.open(QIODevice::WriteOnly));
        fichero.write("esto no es un proyecto");
        fichero.close();
        // The imported points were never saved: the user chooses not to save them.
        auto& dialogos = prueba.plataforma().dialogos;
        dialogos.respuestas.push_back(Respuesta::No);
        dialogos.ficherosAbrir.push_back(malo);
        QTest::mouseClick(prueba.control<QPushButton>("CargarRga"), Qt::LeftButton);
        // Two messages appear, the second an error naming malo.Rga, and the points from before
        // stay as they were.
        QCOMPARE(dialogos.mensajes.size(), std::size_t{2});
        QCOMPARE(dialogos.mensajes[1].icono, Icono::Error);
        QVERIFY(dialogos.mensajes[1].texto.contains(QStringLiteral("malo.Rga")));
        QVERIFY(prueba.ventana().conjunto().actual().puntos == antes);
    }

    void ayudaUnaSolaVentanaQueNoBloquea() {
        VentanaPrueba prueba;
        auto* ayuda = prueba.control<QPushButton>("BotonAyuda");
        QTest::mouseClick(ayuda, Qt::LeftButton);
        // Two clicks must leave one visible FormRich window, and it must not be modal, so the main
        // window stays usable.
        QTest::mouseClick(ayuda, Qt::LeftButton);
        QWidgetList abiertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("FormRich") && w->isVisible())
                abiertas << w;
        QCOMPARE(abiertas.size(), 1);
        QVERIFY(!abiertas[0]->isModal());
        QVERIFY(prueba.plataforma().dialogos.mensajes.empty());
    }
};

QTEST_MAIN(PrincipalSalidas)
#include "principal_salidas_test.moc"
