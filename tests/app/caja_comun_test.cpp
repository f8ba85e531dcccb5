// The shared file dialog: its folder, each save's own extension, and the question before
// replacing the file a save will really write.
#include "support/dialogos_guionados.h"

#include "ventana/caja_comun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class CajaComunTest : public QObject {
    Q_OBJECT

private slots:
    void eleccionConNombreYCarpeta() {
        DialogosGuionados dialogos;
        CajaComun caja(dialogos);
        // The queued path is the answer the next open dialog gives.
        dialogos.ficherosAbrir.push_back(QStringLiteral("/datos/obra 1/parcela.txt"));
        const auto elegido = caja.abrir(QStringLiteral("Abrir archivo"),
                                        filtroArchivos(QStringLiteral("Archivos"), "Txt"), "Txt");
        QVERIFY(elegido);
        // The chosen path splits into the file name and its folder, with a trailing slash and the
        // blank in the folder name kept.
        QCOMPARE(elegido->titulo, QStringLiteral("parcela.txt"));
        QCOMPARE(elegido->carpeta, QStringLiteral("/datos/obra 1/"));
        // filtroArchivos lists the extension as given, in lower case and in upper case, so the
        // dialog matches any of the three.
        QCOMPARE(dialogos.peticionesAbrir[0].filtros, QStringList{"Archivos (*.Txt *.txt *.TXT)"});
    }

    void cancelarNoDevuelveNada() {
        DialogosGuionados dialogos;
        CajaComun caja(dialogos);
        // An empty answer stands for a cancelled dialog.
        dialogos.ficherosAbrir.push_back(std::nullopt);
        // A cancel gives an empty optional, not an empty path.
        QVERIFY(!caja.abrir(QStringLiteral("Abrir archivo"), QStringLiteral("Archivos (*.Dxf)"),
                            QStringLiteral("Dxf")));
    }

    // A save offers its own extension, whatever was opened before, and keeps the folder.
    void guardarOfreceSuPropiaExtension() {
        DialogosGuionados dialogos;
        CajaComun caja(dialogos);
        dialogos.ficherosAbrir.push_back(QStringLiteral("/obra/dibujo.dxf"));
        // Opening the .dxf sets the folder that the save then starts in.
        caja.abrir(QStringLiteral("Abrir archivo"), QStringLiteral("Archivos (*.Dxf)"),
                   QStringLiteral("Dxf"));
        dialogos.ficherosGuardar.push_back(QStringLiteral("/obra/finca.Rga"));
        QVERIFY(caja.guardar(QStringLiteral("Guardar"), QStringLiteral("Archivos RGA (*.Rga)"),
                             QStringLiteral("Rga"), [](const QString& ruta) { return ruta; }));
        const PeticionFichero& peticion = dialogos.peticionesGuardar.at(0);
        QCOMPARE(peticion.extensionDefecto, QStringLiteral("Rga"));
        QCOMPARE(peticion.filtros, QStringList{"Archivos RGA (*.Rga)"});
        QCOMPARE(peticion.carpetaInicial, QStringLiteral("/obra/"));
        // No file exists at the chosen path, so no replace question is asked.
        QVERIFY(dialogos.mensajes.empty());
    }

    // The question names the file the command will write, not the one typed: after opening
    // finca.Dxf, a project typed "finca.Dxf" is written as finca.Rga, and that is what is asked.
    void preguntaPorElFicheroQueSeEscribira_data() {
        QTest::addColumn<bool>("existeFinal");
        QTest::addColumn<bool>("existeTecleado");
        QTest::addColumn<Respuesta>("respuesta");
        QTest::addColumn<bool>("elegido");
        // In the rows, either the written file exists and the user accepts, or it exists and the
        // user declines, which cancels the choice, or only the typed file exists and nothing is
        // asked.
        QTest::newRow("final existe, sí") << true << true << Respuesta::Si << true;
        QTest::newRow("final existe, no") << true << true << Respuesta::No << false;
        QTest::newRow("sólo el tecleado existe") << false << true << Respuesta::Si << true;
    }

    void preguntaPorElFicheroQueSeEscribira() {
        QFETCH(bool, existeFinal);
        QFETCH(bool, existeTecleado);
        QFETCH(Respuesta, respuesta);
        QFETCH(bool, elegido);
        QTemporaryDir carpeta;
        const QString tecleado = carpeta.filePath(QStringLiteral("finca.Dxf"));
        const QString final = carpeta.filePath(QStringLiteral("finca.Rga"));
        // An empty file is created for each path the row marks as existing; only its existence
        // matters.
        for (const auto& [existe, ruta] :
             {std::pair{existeFinal, final}, {existeTecleado, tecleado}})
            if (existe) {
                QFile fichero(ruta);
                QVERIFY(fichero.open(QIODevice::WriteOnly));
            }
        DialogosGuionados dialogos;
        CajaComun caja(dialogos);
        dialogos.ficherosGuardar.push_back(tecleado);
        dialogos.respuestas.push_back(respuesta);
        const auto resultado =
            caja.guardar(QStringLiteral("Guardar"), QStringLiteral("Archivos RGA (*.Rga)"),
                         QStringLiteral("Rga"), [&](const QString&) { return final; });
        QCOMPARE(resultado.has_value(), elegido);
        // The question comes only when the file to be written exists. It names that file by its
        // file name alone and offers yes and no.
        if (existeFinal) {
            QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
            QCOMPARE(dialogos.mensajes[0].texto,
                     QStringLiteral("finca.Rga ya existe. ¿Reemplazarlo?"));
            QCOMPARE(dialogos.mensajes[0].botones, Botones::SiNo);
        } else {
            // An existing finca.Dxf alone raises no question, and the answer queued for the dialog
            // stays unused.
            QVERIFY(dialogos.mensajes.empty());
        }
    }
};

QTEST_MAIN(CajaComunTest)
#include "caja_comun_test.moc"
