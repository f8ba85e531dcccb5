// Every save asks about the file it will write: the final name the command works out from what
// the user typed, never another file that happens to have the typed name.
#include "support/acciones_ventana.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file never
// compares equal to the expected text.
QByteArray leer(const QString& ruta) {
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

} // namespace

class PrincipalGuardar : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a save button with the name typed in the save dialog and the name the command
    // is expected to write. The loop adds every case twice, once answering yes and once no to the
    // replace question. For example, "finca.Dxf" typed for the RGA button must end as "finca.Rga".
    // The lowercase row checks that ".dxf" is swapped just the same. The points row writes the
    // typed name itself.
    void preguntaPorElFicheroQueSeEscribe_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("final");
        QTest::addColumn<Respuesta>("respuesta");
        for (const auto& [respuesta, nombre] :
             {std::pair{Respuesta::Si, "sí"}, std::pair{Respuesta::No, "no"}}) {
            QTest::addRow("RGA tras un dibujo, %s", nombre) << "BotonGrabarRGA"
                                                            << "finca.Dxf"
                                                            << "finca.Rga" << respuesta;
            QTest::addRow("RGA tras un dibujo en minúsculas, %s", nombre)
                << "BotonGrabarRGA"
                << "finca.dxf"
                << "finca.Rga" << respuesta;
            QTest::addRow("GML individual, %s", nombre) << "GuardarI"
                                                        << "finca.Dxf"
                                                        << "finca.Gml" << respuesta;
            QTest::addRow("fichero de puntos, %s", nombre) << "BotonGuardar"
                                                           << "finca.Txt"
                                                           << "finca.Txt" << respuesta;
        }
    }

    void preguntaPorElFicheroQueSeEscribe() {
        QFETCH(QString, boton);
        QFETCH(QString, tecleado);
        QFETCH(QString, final);
        QFETCH(Respuesta, respuesta);
        QTemporaryDir carpeta;
        const QString rutaTecleada = carpeta.filePath(tecleado);
        const QString rutaFinal = carpeta.filePath(final);
        // Both files exist beforehand, so the test can tell which one the replace question names
        // and which one was overwritten.
        escribirFichero(carpeta, tecleado, "lo tecleado");
        escribirFichero(carpeta, final, "lo anterior");

        VentanaPrueba prueba;
        // A parcel with imported points and a cadastral reference is in place before the save is
        // pressed.
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_cr.txt"));
        prueba.control<QLineEdit>("TextRefCatastral")->setText(QStringLiteral("9872023VH5797S"));
        auto& dialogos = prueba.plataforma().dialogos;
        // Clears what the import showed, so only messages raised by the save are counted below.
        dialogos.mensajes.clear();
        // The dialog returns the typed path; the final name is derived from it by the command
        // under test.
        dialogos.ficherosGuardar.push_back(rutaTecleada);
        // The individual GML save answers a zone warning first, so its Aceptar is queued ahead of
        // the answer under test.
        if (boton == QStringLiteral("GuardarI"))
            dialogos.respuestas.push_back(Respuesta::Aceptar); // the zone warning of the check
        dialogos.respuestas.push_back(respuesta);
        pulsar(prueba, qPrintable(boton));

        // Only messages ending in the replace question are kept. The comparison needs exactly one,
        // naming the final file, as in "finca.Rga ya existe. ¿Reemplazarlo?".
        QStringList preguntas;
        for (const MensajeMostrado& m : dialogos.mensajes)
            if (m.texto.endsWith(QStringLiteral("¿Reemplazarlo?")))
                preguntas << m.texto;
        QCOMPARE(preguntas, QStringList{final + QStringLiteral(" ya existe. ¿Reemplazarlo?")});
        // When the names differ, the typed file must be left untouched whatever the answer.
        if (tecleado != final)
            QCOMPARE(leer(rutaTecleada), QByteArray("lo tecleado"));
        // The old content of the final file survives exactly when the answer was No.
        QCOMPARE(leer(rutaFinal) == QByteArray("lo anterior"), respuesta == Respuesta::No);
    }
};

QTEST_MAIN(PrincipalGuardar)
#include "principal_guardar_test.moc"
