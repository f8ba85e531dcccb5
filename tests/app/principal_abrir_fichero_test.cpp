// A file given on the command line or dropped on the window opens as its command would.
#include "support/acciones_ventana.h"

#include <QComboBox>
#include <QMimeData>
#include <QtTest>

namespace {

// Drags the URLs over the window and lets them go, as a file manager does.
bool soltar(QWidget& ventana, const QList<QUrl>& direcciones) {
    QMimeData datos;
    datos.setUrls(direcciones);
    QDragEnterEvent entrada(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ventana, &entrada);
    if (!entrada.isAccepted())
        return false;
    QDropEvent suelta(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ventana, &suelta);
    return true;
}

} // namespace

class PrincipalAbrirFichero : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void cadaFicheroPorSuExtension_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("parcelas");
        QTest::addColumn<bool>("soltado");
        for (bool soltado : {false, true}) {
            const char* como = soltado ? "soltado" : "argumento";
            QTest::addRow("proyecto, %s", como) << "rga/proyecto_completo.Rga"
                                                << "TXT" << 0 << soltado;
            QTest::addRow("dibujo, %s", como) << "dxf/r2000_3parcelas.dxf"
                                              << "DXF" << 3 << soltado;
            QTest::addRow("GML, %s", como) << "gml/leer/wfs_manzana.gml"
                                           << "GML" << 3 << soltado;
            QTest::addRow("puntos, %s", como) << "puntos/nxy_cr.txt"
                                              << "TXT" << 1 << soltado;
        }
    }

    // A project keeps the file type the list showed; the others choose theirs. No open dialog
    // is shown for a file the user already named.
    void cadaFicheroPorSuExtension() {
        QFETCH(QString, fichero);
        QFETCH(QString, tipo);
        QFETCH(int, parcelas);
        QFETCH(bool, soltado);
        VentanaPrueba prueba;
        const QString ruta = fixture(fichero);
        if (soltado)
            QVERIFY(soltar(prueba.ventana(), {QUrl::fromLocalFile(ruta)}));
        else
            prueba.ventana().abrirFichero(ruta);
        const auto& dialogos = prueba.plataforma().dialogos;
        QVERIFY(dialogos.peticionesAbrir.empty());
        QCOMPARE(prueba.control<QComboBox>("ComboFichero")->currentText(), tipo);
        QCOMPARE(prueba.ventana().rutaOrigen(), ruta);
        const auto& conjunto = prueba.ventana().conjunto();
        if (parcelas > 0)
            QCOMPARE(int(conjunto.numParcelas()), parcelas);
        QVERIFY(conjunto.parcela(1).puntos.size() >= 3);
    }

    // Over unsaved work, the question the import asks.
    void sobreUnDibujoPreguntaComoImportarDibujo() {
        VentanaPrueba prueba;
        prueba.ventana().abrirFichero(fixture("puntos/nxy_cr.txt"));
        const auto antes = prueba.ventana().conjunto().actual().puntos;
        prueba.plataforma().dialogos.respuestas.push_back(Respuesta::Cancelar);
        prueba.ventana().abrirFichero(fixture("dxf/r2000_3parcelas.dxf"));
        const auto& dialogos = prueba.plataforma().dialogos;
        QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
        QCOMPARE(dialogos.mensajes[0].texto, QStringLiteral("¿Guardar los cambios en nxy_cr.txt?"));
        QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), antes.size());

        // The file given is forgotten with the cancelled command: the next import asks again.
        prueba.plataforma().dialogos.ficherosAbrir.push_back(std::nullopt);
        prueba.plataforma().dialogos.respuestas.push_back(Respuesta::No);
        pulsar(prueba, "Abrir");
        QCOMPARE(dialogos.peticionesAbrir.size(), std::size_t{1});
    }

    void seIgnoraLoQueNoEsUnFicheroLocal() {
        VentanaPrueba prueba;
        QVERIFY(!soltar(prueba.ventana(), {QUrl(QStringLiteral("https://example.org/finca.gml"))}));
        QVERIFY(!soltar(prueba.ventana(), {QUrl::fromLocalFile(fixture("puntos"))}));
        QVERIFY(prueba.ventana().conjunto().actual().puntos.empty());
    }
};

QTEST_MAIN(PrincipalAbrirFichero)
#include "principal_abrir_fichero_test.moc"
