// The converter writes, byte for byte, the GML the window writes for the same input, names,
// options and time stamp.
#include "support/acciones_ventana.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The parcel list's click, with "Dibujar todo" cleared first as the user must.
void elegirParcela(VentanaPrueba& prueba, int parcela) {
    auto* todo = prueba.control<QCheckBox>("Check");
    if (todo->isChecked())
        todo->click();
    auto* lista = prueba.control<QComboBox>("ComboParcelas");
    lista->setCurrentIndex(parcela - 1);
    emit lista->activated(parcela - 1);
}

// Typed in the reference box under the naming option the name is of, after the box has taken
// the focus as the user's click gives it.
void nombrarActual(VentanaPrueba& prueba, const QString& nombre, bool referencia) {
    QTest::mouseClick(
        prueba.control<QRadioButton>(referencia ? "OptionReferencia" : "OptionIdentificativo"),
        Qt::LeftButton);
    auto* caja = prueba.control<QLineEdit>("TextRefCatastral");
    caja->setEnabled(true);
    QFocusEvent foco(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(caja, &foco);
    caja->setText(nombre);
}

QByteArray contenido(const QString& ruta) {
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

// One conversion as the user does it in the window: the import, the parcel chosen, its islands,
// the names, the options, the declared area, and the export.
struct Caso {
    const char* nombre;
    QString tipo;
    QString formato;
    QString entrada;
    QString islas = {};      // "" for none
    int parcela = 0;         // 0: the parcel the import leaves current
    QStringList nombres;     // of every parcel, or of the one written
    bool referencia = false; // cadastral references, else identifiers
    bool individual = false;
    int decimales = 2;
    bool redondeo = true;
    QString declarada = {}; // typed after the area button; "" for none
};

const std::vector<Caso> CASOS{
    {.nombre = "puntos, individual con referencia y superficie declarada",
     .tipo = "TXT",
     .formato = "N X Y ..",
     .entrada = "puntos/nxy_cr.txt",
     .nombres = {"9872023VH5797S"},
     .referencia = true,
     .individual = true,
     .declarada = "3237.6"},
    {.nombre = "puntos con isla, 3 decimales",
     .tipo = "TXT",
     .formato = "N X Y ..",
     .entrada = "puntos/nxy_parcela_con_isla.txt",
     .islas = "puntos/nxy_isla.txt",
     .nombres = {"9872023VH5797S"},
     .referencia = true,
     .individual = true,
     .decimales = 3},
    {.nombre = "dibujo, general con identificativos sin redondeo",
     .tipo = "DXF",
     .formato = "N X Y ..",
     .entrada = "dxf/r2000_3parcelas.dxf",
     .nombres = {"FINCA-1", "FINCA-2", "FINCA-3"},
     .decimales = 3,
     .redondeo = false},
    {.nombre = "dibujo, islas en la parcela 1 y superficie declarada",
     .tipo = "DXF",
     .formato = "N X Y ..",
     .entrada = "dxf/r2000_parcela_islas.dxf",
     .islas = "dxf/r2000_parcela_islas.dxf",
     .parcela = 1,
     .nombres = {"FINCA-ISLAS"},
     .individual = true,
     .redondeo = false,
     .declarada = "23420.504"},
};

// The window's file, written through its buttons and dialogs.
QByteArray gmlDeLaVentana(const Caso& caso, const QTemporaryDir& carpeta) {
    VentanaPrueba prueba;
    prueba.plataforma().reloj.momento = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3));
    importar(prueba, caso.tipo, caso.formato, fixture(caso.entrada), "Abrir");
    if (caso.parcela > 0)
        elegirParcela(prueba, caso.parcela);
    if (!caso.islas.isEmpty())
        importar(prueba, caso.tipo, caso.formato, fixture(caso.islas), "AbrirIsla");
    if (caso.individual) {
        nombrarActual(prueba, caso.nombres.first(), caso.referencia);
    } else {
        auto& conjunto = prueba.ventana().conjunto();
        for (int i = 1; i <= conjunto.numParcelas(); ++i) {
            auto& p = conjunto.parcela(i);
            p.esRefCatastral = caso.referencia;
            (caso.referencia ? p.refCatastral : p.identificativo) =
                caso.nombres.at(i - 1).toStdString();
        }
    }
    QTest::mouseClick(prueba.control<QRadioButton>(caso.decimales == 3 ? "Option3d" : "Option2d"),
                      Qt::LeftButton);
    QTest::mouseClick(
        prueba.control<QRadioButton>(caso.redondeo ? "OptionSiredondeo" : "OptionNoredondeo"),
        Qt::LeftButton);
    if (!caso.declarada.isEmpty()) {
        prueba.plataforma().dialogos.textos.push_back(caso.declarada);
        QTest::mouseClick(prueba.control<QPushButton>("BotonSuperficie"), Qt::LeftButton);
    }
    prueba.plataforma().dialogos.ficherosGuardar.push_back(carpeta.filePath("ventana"));
    QTest::mouseClick(prueba.control<QPushButton>(caso.individual ? "GuardarI" : "Guardar"),
                      Qt::LeftButton);
    return contenido(carpeta.filePath("ventana.Gml"));
}

// The converter's file for the same input and choices, or "" when it fails.
QByteArray gmlDelConversor(const Caso& caso, const QTemporaryDir& carpeta) {
    QStringList argumentos{"gml",
                           "--fecha",
                           "2024-03-05T09:07:03",
                           "--decimales",
                           QString::number(caso.decimales),
                           "--redondeo",
                           caso.redondeo ? "si" : "no",
                           "--formato",
                           caso.formato};
    if (caso.individual)
        argumentos << "--individual" << QString::number(caso.parcela > 0 ? caso.parcela : 1);
    if (!caso.islas.isEmpty())
        argumentos << "--islas" << fixture(caso.islas);
    if (!caso.declarada.isEmpty())
        argumentos << "--superficie-declarada" << caso.declarada;
    for (const QString& nombre : caso.nombres)
        argumentos << (caso.referencia ? "--referencia" : "--identificativo") << nombre;
    argumentos << fixture(caso.entrada) << "-o" << carpeta.filePath("conversor.Gml");
    QProcess conversor;
    conversor.start(QStringLiteral(TRAZALIA_CLI), argumentos);
    if (!conversor.waitForFinished(60000) || conversor.exitCode() != 0) {
        qWarning() << conversor.readAllStandardError();
        return {};
    }
    return contenido(carpeta.filePath("conversor.Gml"));
}

} // namespace

class ConversorVentana : public QObject {
    Q_OBJECT

private slots:
    void mismoGmlQueLaVentana_data() {
        QTest::addColumn<int>("caso");
        for (std::size_t i = 0; i < CASOS.size(); ++i)
            QTest::newRow(CASOS[i].nombre) << int(i);
    }

    void mismoGmlQueLaVentana() {
        QFETCH(int, caso);
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        const QByteArray deLaVentana = gmlDeLaVentana(CASOS.at(std::size_t(caso)), carpeta);
        QVERIFY(!deLaVentana.isEmpty());
        QCOMPARE(gmlDelConversor(CASOS.at(std::size_t(caso)), carpeta), deLaVentana);
    }
};

QTEST_MAIN(ConversorVentana)
#include "conversor_ventana_test.moc"
