// The main window as it opens: texts, lists, enabled states, layout and the settings file.
#include "support/ventana_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

namespace {

// Packs each value as one 16-bit little-endian word, low byte first, so {5} gives the bytes 05 00.
// Bits above 16 are dropped, and a negative value keeps its two's-complement low bits, so -1 gives
// FF FF.
QByteArray palabras(std::initializer_list<int> valores) {
    QByteArray bytes;
    for (int v : valores) {
        bytes.append(char(v & 0xFF));
        bytes.append(char((v >> 8) & 0xFF));
    }
    return bytes;
}

// Builds a counted text: one word holding the byte count, then one word per byte. Each byte is
// read as unsigned, so codes 128 to 255 stay positive. For example, "DXF" becomes the words 3,
// 'D', 'X', 'F', eight bytes in all.
QByteArray textoVer(const QByteArray& latin1) {
    QByteArray bytes = palabras({int(latin1.size())});
    for (char c : latin1)
        bytes += palabras({static_cast<unsigned char>(c)});
    return bytes;
}

// Collects the item texts in index order, so comparing the result checks both which entries a list
// has and their order. An empty list gives an empty QStringList.
QStringList entradas(const QComboBox* lista) {
    QStringList todas;
    for (int i = 0; i < lista->count(); ++i)
        todas << lista->itemText(i);
    return todas;
}

} // namespace

// Each slot builds its own VentanaPrueba, so no state carries from one test to the next.
class PrincipalArranque : public QObject {
    Q_OBJECT

private slots:
    // The expected label keeps the two spaces before the version number, so a change to single
    // spacing fails here.
    void tituloYVersionConSuBlanco() {
        VentanaPrueba prueba;
        QCOMPARE(prueba.ventana().windowTitle(), QStringLiteral("Generar fichero GML catastro"));
        QCOMPARE(prueba.control<QLabel>("Titulo")->text(),
                 QStringLiteral("GENERADOR DE FICHEROS GML PARA CATASTRO (Versión  2.22)"));
        QCOMPARE(prueba.control<QPushButton>("Guardar")->text(), QStringLiteral("GML general"));
        QCOMPARE(prueba.control<QPushButton>("GuardarI")->toolTip(),
                 QStringLiteral("Generar Gml individual de parcela catastral"));
    }

    // Gives one row per control, named after its object name. An empty caption or tooltip means
    // the control must have none at all, not merely some default.
    void textosDeLosControles_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("ayuda");
        // Row names and object names are plain ASCII and are read as Latin-1. Captions and
        // tooltips are decoded as UTF-8, so accented words compare equal to the window's QString
        // texts.
        const auto fila = [](const char* n, const char* t, const char* a) {
            QTest::newRow(n) << QString::fromLatin1(n) << QString::fromUtf8(t)
                             << QString::fromUtf8(a);
        };
        fila("OptionParcela", "Parcela", "Activar para crear los Gml de parcela catastral");
        fila("OptionEdificio", "Edificio", "Activar para crear los Gml de edificio");
        fila("BotonEdificio", "Ver datos edificio", "");
        fila("Option2d", "2", "Recomendable 2 decimales");
        fila("Option3d", "3", "");
        fila("OptionSiredondeo", "Si", "Redondeo de superficie a número entero");
        fila("OptionNoredondeo", "No", "Redondeo de superficie a dos decimales");
        fila("Option1", "Parcela", "");
        fila("Option2", "Isla", "");
        fila("OptionReferencia", "Ref. catastral", "");
        fila("OptionIdentificativo", "Identificativo", "");
        fila("Copy", "", "Copiar referencia al portapapeles");
        fila("EliminarParcela", "Eliminar parcela", "Eliminar parcela");
        fila("BotonFusionar", "Fusionar parcelas",
             "Fusionar dos parcelas en una. Parcela discontinua");
        fila("BotonAgregar", "  Agregar parcela", "Agrega nueva parcela al conjunto de parcelas");
        fila("Abrir", "Importar dibujo", "Abre un dibujo completo desde cero");
        fila("AbrirIsla", "Importar Islas",
             "La isla es una parcela dentro de otra. Debe tener la parcela seleccionada donde se "
             "insertará la isla");
        fila("EliminarIslas", "", "Eliminar las  islas de la parcela activa");
        fila("VerIslas", "", "Identificar islas de la parcela");
        fila("Check", "Dibujar todo", "Desmarcar para ver las parcelas individualmente");
        fila("CargarRga", "Abrir RGA", "Carga archivo específico del programa");
        fila("BotonGrabarRGA", "  Grabar RGA", "Graba un archivo específico del programa");
        fila("GuardarI", "Generar GML individual", "Generar Gml individual de parcela catastral");
        fila("BotonAyuda", "", "Ayuda");
        fila("BotonSalir", "Salir del programa", "");
        fila("BotonSubir", "", "Subir una posición hacia arriba");
        fila("BotonInsertar", "", "Insertar punto en punto medio entre éste y el punto anterior");
        fila("BotonSeleccion", "", "Eliminar selección de puntos consecutivos");
        fila("BotonRenumerar", "", "Renumerar puntos consecutivos a partir de un punto inicial");
        fila("Interseccion", "", "Crear punto por intersección");
        fila("BotonCargar", "",
             "Cargar fichero de puntos y mezcla a partir del último punto del listado");
        fila("BotonImprimir", "", "Imprime listado de coordenadas");
        fila("Exportar", "", "Exporta listado de puntos de parcela a excel");
        fila("BotonDxf", "",
             "Guarda Dxf con puntos en los vértices de polilinea. Si la casilla Dibujar todo esta "
             "activada se genera un Dxf de polilíneas y puntos de todas las parcelas, si esta "
             "desactivada se genera un Dxf de parcela que incluye además número de punto");
        fila("BotonGuardar", "",
             "Guardar archivo de texto. Se guardará con la extensión indicada en Tipo Fichero, "
             "por defecto *.Txt");
        fila("BotonSuperficie", "", "Permite modificar la superficie en una cantidad pequeña.");
    }

    // Every row is looked up as a QAbstractButton, so the same test covers push, radio and check
    // buttons.
    void textosDeLosControles() {
        QFETCH(QString, nombre);
        QFETCH(QString, titulo);
        QFETCH(QString, ayuda);
        VentanaPrueba prueba;
        auto* control = prueba.control<QAbstractButton>(nombre.toLatin1().constData());
        QCOMPARE(control->text(), titulo);
        QCOMPARE(control->toolTip(), ayuda);
        // A caption-less button must carry an icon; otherwise it would show nothing.
        if (titulo.isEmpty())
            QVERIFY2(!control->icon().isNull(), "a button without caption shows a picture");
    }

    // Labels are matched by text among all QLabel children rather than by object name, so which
    // label carries a text and in what order they are found does not matter.
    void etiquetasYCajaDeReferencia() {
        VentanaPrueba prueba;
        QCOMPARE(prueba.control<QLineEdit>("TextRefCatastral")->toolTip(),
                 QStringLiteral("En caso de referencia catastral los primeros 14 dígitos. En caso "
                                "de Identificativo cualquier número y letra incluido guión y "
                                "punto decimal."));
        QStringList textos;
        for (const QLabel* etiqueta : prueba.ventana().findChildren<QLabel*>())
            textos << etiqueta->text();
        for (const char* esperado :
             {"Ref. catastral /identificativo:", "Sistema de referencia:", "Parcelas:",
              "Tipo fichero:", "Separadores:", "Listado de puntos", "Nº decimales:", "Redondeo:"})
            QVERIFY2(textos.contains(QString::fromUtf8(esperado)), esperado);
    }

    // The whole entry list is compared, order included. At start the file type is TXT, the
    // separators are "N X Y ..", the reference list has no current item (-1) and the parcel list
    // is empty because nothing has been imported.
    void listasConSusEntradas() {
        VentanaPrueba prueba;
        QCOMPARE(entradas(prueba.control<QComboBox>("ComboFichero")),
                 (QStringList{"TXT", "DXF", "GML"}));
        QCOMPARE(entradas(prueba.control<QComboBox>("ComboSeparadores")),
                 (QStringList{"X Y ..", "Y X ..", "N X Y ..", "N Y X ..", "X,Y", "X,Y,Z", "X,Y,Z,C",
                              "N,X,Y", "N,X,Y,Z", "N,X,Y,Z,C"}));
        QCOMPARE(entradas(prueba.control<QComboBox>("ComboReferencia")),
                 (QStringList{"ETRS89 HUSO 28", "ETRS89 HUSO 29", "ETRS89 HUSO 30",
                              "ETRS89 HUSO 31", "REGCAN95 HUSO 27", "REGCAN95 HUSO 28"}));
        // currentText is checked separately from the entries, so a list that still has the right
        // items but starts on a different one also fails.
        QCOMPARE(prueba.control<QComboBox>("ComboFichero")->currentText(), QStringLiteral("TXT"));
        QCOMPARE(prueba.control<QComboBox>("ComboSeparadores")->currentText(),
                 QStringLiteral("N X Y .."));
        QCOMPARE(prueba.control<QComboBox>("ComboReferencia")->currentIndex(), -1);
        QCOMPARE(prueba.control<QComboBox>("ComboParcelas")->count(), 0);
    }

    // Each checked option has its partner in the second list, so both halves of every radio pair
    // are pinned. The set's NumDecimales reads 0 at start and the islands view is off.
    void opcionesElegidasAlEmpezar() {
        VentanaPrueba prueba;
        for (const char* elegida :
             {"OptionParcela", "Option2d", "OptionSiredondeo", "Option1", "OptionReferencia"})
            QVERIFY2(prueba.control<QRadioButton>(elegida)->isChecked(), elegida);
        for (const char* libre :
             {"OptionEdificio", "Option3d", "OptionNoredondeo", "Option2", "OptionIdentificativo"})
            QVERIFY2(!prueba.control<QRadioButton>(libre)->isChecked(), libre);
        QCOMPARE(prueba.ventana().conjunto().NumDecimales, std::int16_t{0});
        QVERIFY(!prueba.ventana().vistaIslas());
    }

    // Controls are fetched as QWidget, so push buttons, the line edit, the combo boxes and the
    // check box can share one list. The disabled list holds every control that needs a drawing;
    // the enabled list holds what works on an empty window.
    void soloLoQueNoNecesitaDibujoEstaHabilitado() {
        VentanaPrueba prueba;
        for (const char* apagado :
             {"BotonSubir",      "BotonBajar",     "BotonInsertar",    "BotonEditar",
              "BotonEliminar",   "BotonSeleccion", "BotonCortar",      "BotonCopiar",
              "BotonPegar",      "BotonInvertir",  "Exportar",         "BotonImprimir",
              "EliminarParcela", "VerIslas",       "BotonFusionar",    "BotonGuardar",
              "BotonSuperficie", "EliminarIslas",  "TextRefCatastral", "ComboReferencia",
              "ComboParcelas",   "BotonRenumerar", "BotonBloque",      "Interseccion",
              "BotonCargar",     "BotonDxf",       "Guardar",          "GuardarI",
              "BotonGrabarRGA",  "AbrirIsla",      "BotonAgregar",     "Check"})
            QVERIFY2(!prueba.control<QWidget>(apagado)->isEnabled(), apagado);
        for (const char* encendido :
             {"Abrir", "CargarRga", "BotonAyuda", "BotonSalir", "BotonEdificio", "ComboFichero",
              "ComboSeparadores", "OptionParcela", "OptionEdificio", "Option2d", "Option3d",
              "Copy"})
            QVERIFY2(prueba.control<QWidget>(encendido)->isEnabled(), encendido);
    }

    // px turns twips into pixels at logicalDpiX / 1440 pixels per twip. At 96 dpi that is 1/15, so
    // the window is px(15045) = 1003 by px(10425) = 695.
    void ventanaDeDisenioEnPixeles() {
        VentanaPrueba prueba;
        const double escala = prueba.ventana().logicalDpiX() / 1440.0;
        const auto px = [escala](int twips) { return qRound(twips * escala); };
        QCOMPARE(prueba.ventana().size(), QSize(px(15045), px(10425)));
        // The grid's height is the window height minus its top of 2700 and a bottom band of 1340,
        // which is 6385 twips, or qRound(425.67) = 426 pixels at 96 dpi.
        QCOMPARE(prueba.control<QWidget>("GridPuntos")->geometry(),
                 QRect(px(300), px(2700), px(3645), px(10425 - 2700 - 1340)));
        QCOMPARE(prueba.control<QWidget>("BotonPegar")->geometry(),
                 QRect(px(4020), px(6120), px(345), px(345)));
        QCOMPARE(prueba.control<QWidget>("BotonSuperficie")->geometry(),
                 QRect(px(3985), px(9900), px(405), px(405)));
        // The drawing fills the space right of x = 4500 up to a 600-twip right margin, and down to
        // 1000 twips above the bottom. That is 9945 by 6725 twips, or 663 by 448 pixels at 96 dpi.
        QCOMPARE(prueba.control<QWidget>("PantallaDibujo")->geometry(),
                 QRect(px(4500), px(2700), px(15045 - 4500 - 600), px(10425 - 2700 - 1000)));
        const QWidget* guardar = prueba.control<QWidget>("Guardar");
        // Right-aligned buttons are checked against their own measured widths, so only their
        // distance from the window's right edge is pinned, not their size.
        QCOMPARE(guardar->x(), px(15045) - guardar->width() - px(600));
        const QWidget* cargar = prueba.control<QWidget>("CargarRga");
        // CargarRga sits left of Guardar, with 760 twips between the window's right edge and the
        // two button widths.
        QCOMPARE(cargar->x(), px(15045) - cargar->width() - guardar->width() - px(760));
        const QWidget* ayuda = prueba.control<QWidget>("BotonAyuda");
        const QWidget* salir = prueba.control<QWidget>("BotonSalir");
        QCOMPARE(ayuda->x(), px(15045) - salir->width() - ayuda->width() - px(680));
        // The right end of the row of "Comprobar" stays free for two 400-twip buttons.
        const QWidget* comprobar = prueba.control<QWidget>("Comprobar");
        // QRect::right() is left + width - 1, so adding 1 gives the first pixel past the button.
        QCOMPARE(comprobar->geometry().right() + 1, px(15045) - px(600) - px(880));
    }

    // Resizes to 18000 by 12000 twips and checks that the drawing stretches both ways. It becomes
    // 12900 by 8300 twips, and Label6 starts on the pixel just below it.
    void alAgrandarLaVentanaCrecenDibujoYRejilla() {
        VentanaPrueba prueba;
        const double escala = prueba.ventana().logicalDpiX() / 1440.0;
        const auto px = [escala](int twips) { return qRound(twips * escala); };
        prueba.ventana().resize(px(18000), px(12000));
        const QRect dibujo = prueba.control<QWidget>("PantallaDibujo")->geometry();
        QCOMPARE(dibujo,
                 QRect(px(4500), px(2700), px(18000 - 4500 - 600), px(12000 - 2700 - 1000)));
        QCOMPARE(prueba.control<QWidget>("Label6")->y(), dibujo.bottom() + 1);
        const QRect rejilla = prueba.control<QWidget>("GridPuntos")->geometry();
        QCOMPARE(rejilla.height(), px(12000 - 2700 - 1340));
        // px is applied to the whole sum, so rounding happens once. Here that is px(10740): 2700
        // plus the 7960 grid height plus an 80-twip gap.
        QCOMPARE(prueba.control<QWidget>("Label1")->y(), px(2700 + 12000 - 2700 - 1340 + 80));
        QCOMPARE(prueba.control<QWidget>("MarcoRedondeo")->y(),
                 px(2700 + 12000 - 2700 - 1340 + 340));
        const QWidget* salir = prueba.control<QWidget>("BotonSalir");
        // After the resize, the exit and GML buttons follow the new right edge with the same
        // 600-twip margin.
        QCOMPARE(salir->x(), px(18000) - salir->width() - px(600));
        const QWidget* guardar = prueba.control<QWidget>("Guardar");
        QCOMPARE(guardar->x(), px(18000) - guardar->width() - px(600));
        const QWidget* titulo = prueba.control<QWidget>("Titulo");
        // The title stays centred on half the new width, px(9000), allowing one pixel for
        // rounding.
        QVERIFY(qAbs(titulo->geometry().center().x() - px(9000)) <= 1);
    }

    // With no settings file, one is written holding three empty counted texts: three count words
    // of 0, six bytes in all.
    void sinFicheroDeAjustesSeCreaVacio() {
        VentanaPrueba prueba;
        QCOMPARE(prueba.leerAjustes(), palabras({0, 0, 0}));
    }

    void ajustesGuardadosSeMuestran() {
        // The settings file holds three counted texts in this order: file type, separators and
        // reference system.
        VentanaPrueba prueba(textoVer("DXF") + textoVer("N,X,Y,Z") + textoVer("REGCAN95 HUSO 27"));
        QCOMPARE(prueba.control<QComboBox>("ComboFichero")->currentText(), QStringLiteral("DXF"));
        // Choosing DXF disables the separators list, yet it still shows the stored value.
        QVERIFY(!prueba.control<QComboBox>("ComboSeparadores")->isEnabled());
        QCOMPARE(prueba.control<QComboBox>("ComboSeparadores")->currentText(),
                 QStringLiteral("N,X,Y,Z"));
        // The reference system comes back in the window's settings structure, not as the list's
        // current item.
        QCOMPARE(prueba.ventana().ajustes().ReferenciaDefecto, std::string("REGCAN95 HUSO 27"));
    }

    // Each row holds the file contents and the two selections expected afterwards. In "cortado",
    // the second text claims 5 characters but only 2 follow, so DXF is kept and the separators
    // fall back to their default. In the last row, PDF is not in the list and leaves TXT, while
    // X,Y is still applied. Each value is therefore taken on its own.
    void ficheroDeAjustesDefectuoso_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("separadores");
        QTest::newRow("vacio") << QByteArray() << "TXT"
                               << "N X Y ..";
        QTest::newRow("cortado en el segundo texto")
            << textoVer("DXF") + palabras({5, 'N', ','}) << "DXF"
            << "N X Y ..";
        QTest::newRow("cuenta negativa") << palabras({-1}) << "TXT"
                                         << "N X Y ..";
        QTest::newRow("cuenta enorme") << palabras({32767, 'T'}) << "TXT"
                                       << "N X Y ..";
        QTest::newRow("codigo mayor que 255") << textoVer("TXT") + palabras({1, 0x2713}) << "TXT"
                                              << "N X Y ..";
        QTest::newRow("valor que la lista no tiene") << textoVer("PDF") + textoVer("X,Y") << "TXT"
                                                     << "X,Y";
    }

    // After a damaged file has been read, a fresh choice must be saved and read back by a
    // restarted window.
    void ficheroDeAjustesDefectuoso() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, tipo);
        QFETCH(QString, separadores);
        VentanaPrueba prueba(contenido);
        QCOMPARE(prueba.control<QComboBox>("ComboFichero")->currentText(), tipo);
        QCOMPARE(prueba.control<QComboBox>("ComboSeparadores")->currentText(), separadores);

        // The next save writes a sound file that reads back.
        auto* lista = prueba.control<QComboBox>("ComboSeparadores");
        lista->setCurrentText(QStringLiteral("N,X,Y"));
        // setCurrentText changes the selection without emitting activated, which Qt sends only for
        // a user's choice. The signal is emitted here so the window reacts as it would to a pick.
        emit lista->activated(lista->currentIndex());
        prueba.reiniciar();
        QCOMPARE(prueba.control<QComboBox>("ComboSeparadores")->currentText(),
                 QStringLiteral("N,X,Y"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The .moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(PrincipalArranque)
#include "principal_arranque_test.moc"
