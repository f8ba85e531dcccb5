// A point file that the layout of the list does not read: the window says what it found and
// offers the layout that reads it, or a list when several read it equally well. Nothing is read
// until the user accepts; the list then shows the layout that read the file.
#include "support/acciones_ventana.h"

#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

namespace {

// The question and the list of choices both use this title.
const QString TITULO = QStringLiteral("Formato del fichero de puntos");

// A comma-separated file with a header line and three points, using CRLF line endings; the last
// code is quoted.
const QByteArray OGR_CSV = "X,Y,Z,C\r\n458271.878,4437119.502,590.25,ESQ\r\n"
                           "458280.053,4437086.812,591.25,MURO\r\n"
                           "458323.716,4437089.269,592.25,\"12\"\r\n";

// The expected question names the layout that failed, the file's first line, and the layout that
// reads it, with its point count and the header it skips.
const QString PREGUNTA_OGR_CSV = QStringLiteral(
    "El formato «N X Y ..» no encuentra ningún punto en el fichero; su primera línea es "
    "«X,Y,Z,C».\n\n"
    "Se lee bien con el formato «X,Y,Z,C»: 3 puntos, 1 línea de cabecera saltada.\n\n"
    "¿Lo importa con ese formato?");

// Returns the layout selected in the combo, which is the layout the window reads points with.
QString separadores(VentanaPrueba& prueba) {
    return prueba.control<QComboBox>("ComboSeparadores")->currentText();
}

} // namespace

class PrincipalFormatoPuntos : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;

private slots:
    // With the Spanish locale the cells use a dot for thousands and a comma for decimals:
    // 458271.878 appears as "458.271,88".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void laFormaQueLeeSeAceptaYLaListaLaGuarda() {
        VentanaPrueba prueba;
        auto& dialogos = prueba.plataforma().dialogos;
        // The queued answer is consumed by the question about the proposed layout.
        dialogos.respuestas.push_back(Respuesta::Aceptar);
        importar(prueba, "TXT", "N X Y ..", escribirFichero(carpeta_, "ogr.csv", OGR_CSV));

        // Two messages: the question, then a notice about the skipped header line.
        QCOMPARE(dialogos.mensajes.size(), std::size_t{2});
        QCOMPARE(dialogos.mensajes[0].texto, PREGUNTA_OGR_CSV);
        QCOMPARE(dialogos.mensajes[0].titulo, TITULO);
        QCOMPARE(dialogos.mensajes[0].icono, Icono::Pregunta);
        QCOMPARE(dialogos.mensajes[0].botones, Botones::AceptarCancelar);
        QCOMPARE(dialogos.mensajes[1].texto,
                 QStringLiteral("Se ha saltado 1 línea de cabecera al principio del fichero."));
        QCOMPARE(dialogos.mensajes[1].icono, Icono::Informacion);
        QCOMPARE(prueba.ventana().conjunto().actual().puntos.size(), std::size_t{3});
        // Row 1, column 0 shows "1", the number given to the first point read.
        QCOMPARE(celda(prueba, 1, 0), QStringLiteral("1"));
        QCOMPARE(celda(prueba, 1, 1), QStringLiteral("458.271,88"));
        QCOMPARE(separadores(prueba), QStringLiteral("X,Y,Z,C"));

        // The accepted layout is still selected after the window restarts.
        prueba.reiniciar();
        QCOMPARE(separadores(prueba), QStringLiteral("X,Y,Z,C"));
    }

    void cancelarLaPropuestaNoImportaNada() {
        VentanaPrueba prueba;
        auto& dialogos = prueba.plataforma().dialogos;
        // Cancelling leaves only the question, imports no points and keeps "N X Y .." in the list.
        dialogos.respuestas.push_back(Respuesta::Cancelar);
        importar(prueba, "TXT", "N X Y ..", escribirFichero(carpeta_, "ogr.csv", OGR_CSV));

        QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
        QCOMPARE(dialogos.mensajes[0].texto, PREGUNTA_OGR_CSV);
        QVERIFY(prueba.ventana().conjunto().actual().puntos.empty());
        QCOMPARE(separadores(prueba), QStringLiteral("N X Y .."));
    }

    // Local coordinates separated by tabs: four layouts read them, none better.
    void conVariasFormasSeEligeUnaDeLaLista() {
        VentanaPrueba prueba;
        auto& dialogos = prueba.plataforma().dialogos;
        // Choices count from zero, so 2 picks the third option, "«N X Y ..»", the layout the list
        // shows afterwards.
        dialogos.elecciones.push_back(2);
        importar(prueba, "TXT", "N,X,Y",
                 escribirFichero(carpeta_, "locales.txt",
                                 "1\t1250.5\t2380.25\r\n2\t1262.75\t2391\r\n3\t1270\t2375.5\r\n"));

        QCOMPARE(dialogos.eleccionesPedidas.size(), std::size_t{1});
        const EleccionPedida& pedida = dialogos.eleccionesPedidas[0];
        QCOMPARE(pedida.titulo, TITULO);
        QCOMPARE(pedida.texto,
                 QStringLiteral("El formato «N,X,Y» no encuentra ningún punto en el fichero; su "
                                "primera línea es «1\t1250.5\t2380.25».\n\n"
                                "Se lee bien con varios formatos. ¿Con cuál lo importa?"));
        const QString detalle = QStringLiteral(": 3 puntos, campos separados por tabuladores");
        QCOMPARE(pedida.opciones, (QStringList{"«X Y ..»" + detalle, "«Y X ..»" + detalle,
                                               "«N X Y ..»" + detalle, "«N Y X ..»" + detalle}));
        const auto& puntos = prueba.ventana().conjunto().actual().puntos;
        QCOMPARE(puntos.size(), std::size_t{3});
        // The second point is named " 2", with a leading blank, and has the values from the file's
        // second line.
        QCOMPARE(puntos[1], (trazalia::Punto{" 2", 1262.75, 2391}));
        QCOMPARE(separadores(prueba), QStringLiteral("N X Y .."));
        // The only message is the notice about the coordinates, since the list took the place of a
        // question.
        QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
        QVERIFY(
            dialogos.mensajes[0].texto.startsWith("3 puntos no pueden estar en coordenadas UTM"));
        QCOMPARE(dialogos.mensajes[0].icono, Icono::Informacion);
    }

    void sinElegirDeLaListaNoSeImportaNada() {
        // No choice is queued, so the list returns none, nothing is imported and "N,X,Y" stays
        // selected.
        VentanaPrueba prueba;
        importar(prueba, "TXT", "N,X,Y",
                 escribirFichero(carpeta_, "locales.txt", "1\t1250.5\t2380.25\r\n"));
        QCOMPARE(prueba.plataforma().dialogos.eleccionesPedidas.size(), std::size_t{1});
        QVERIFY(prueba.ventana().conjunto().actual().puntos.empty());
        QCOMPARE(separadores(prueba), QStringLiteral("N,X,Y"));
    }

    // The third line is not a point, so the file is rejected, naming that line's number and text,
    // and neither a proposal nor a list follows.
    void unaLineaQueNoEsPuntoSeRechazaDiciendoCual() {
        VentanaPrueba prueba;
        importar(prueba, "TXT", "N X Y ..",
                 escribirFichero(carpeta_, "estacion.txt",
                                 "P1 441143.768 4090054.38\r\nP2 441150.1 4090060.2\r\n"
                                 "-- cambio de estación --\r\nP3 441160.5 4090050.9\r\n"));
        const auto& mensajes = prueba.plataforma().dialogos.mensajes;
        QCOMPARE(mensajes.size(), std::size_t{1});
        QCOMPARE(mensajes[0].texto,
                 QStringLiteral("Con el formato «N X Y ..» hay una línea que no es un punto "
                                "(línea 3: «-- cambio de estación --»). El fichero no se ha "
                                "importado."));
        QVERIFY(prueba.plataforma().dialogos.eleccionesPedidas.empty());
        QVERIFY(prueba.ventana().conjunto().actual().puntos.empty());
    }

    void unaIslaConComaDecimalSeLeeAlAceptar() {
        VentanaPrueba prueba;
        // The parcel is imported first; the single message expected at the end shows this step
        // asks nothing, so the queued acceptance answers the island's question.
        importar(prueba, "TXT", "N X Y ..", fixture("puntos/nxy_parcela_con_isla.txt"));
        auto& dialogos = prueba.plataforma().dialogos;
        dialogos.respuestas.push_back(Respuesta::Aceptar);
        // Comma decimals under a dot-decimal layout; the fourth line repeats the first, and the
        // test expects three island points from these four lines.
        importar(prueba, "TXT", "X Y ..",
                 escribirFichero(carpeta_, "isla.txt",
                                 "439424,809 4476589,869\r\n439439,532 4476580,763\r\n"
                                 "439431,1 4476570,2\r\n439424,809 4476589,869\r\n"),
                 "AbrirIsla");

        QCOMPARE(dialogos.mensajes.size(), std::size_t{1});
        QVERIFY(dialogos.mensajes[0].texto.endsWith(
            "Se lee bien con el formato «X Y ..» con coma decimal: 4 puntos.\n\n"
            "¿Lo importa con ese formato?"));
        const auto& parcela = prueba.ventana().conjunto().actual();
        QCOMPARE(parcela.islas.size(), std::size_t{1});
        QCOMPARE(parcela.puntosIslas.size(), std::size_t{3});
        QCOMPARE(parcela.puntosIslas[1], (trazalia::Punto{" 2", 439439.532, 4476580.763}));
        // After the island is imported, Option2 is the selected option.
        QVERIFY(prueba.control<QRadioButton>("Option2")->isChecked());
    }
};

QTEST_MAIN(PrincipalFormatoPuntos)
#include "principal_formato_puntos_test.moc"
