// The shared file dialog remembers what its last use set.
#include "support/dialogos_guionados.h"

#include "ventana/caja_comun.h"

#include <QtTest>

class CajaComunTest : public QObject {
    Q_OBJECT

private slots:
    void eleccionConNombreYCarpeta() {
        DialogosGuionados dialogos;
        CajaComun caja(dialogos);
        dialogos.ficherosAbrir.push_back(QStringLiteral("/datos/obra 1/parcela.txt"));
        const auto elegido = caja.abrir(QStringLiteral("Abrir archivo"),
                                        filtroArchivos(QStringLiteral("Archivos"), "Txt"), "Txt");
        QVERIFY(elegido);
        QCOMPARE(elegido->titulo, QStringLiteral("parcela.txt"));
        QCOMPARE(elegido->carpeta, QStringLiteral("/datos/obra 1/"));
        QCOMPARE(dialogos.peticionesAbrir[0].filtros, QStringList{"Archivos (*.Txt *.txt *.TXT)"});
    }

    void cancelarNoDevuelveNada() {
        DialogosGuionados dialogos;
        CajaComun caja(dialogos);
        dialogos.ficherosAbrir.push_back(std::nullopt);
        QVERIFY(!caja.abrir(QStringLiteral("Abrir archivo"), QStringLiteral("Archivos (*.Dxf)"),
                            QStringLiteral("Dxf")));
    }

    void guardarHeredaExtensionYFiltroDelUsoAnterior() {
        DialogosGuionados dialogos;
        CajaComun caja(dialogos);
        dialogos.ficherosAbrir.push_back(QStringLiteral("/obra/dibujo.dxf"));
        caja.abrir(QStringLiteral("Abrir archivo"), QStringLiteral("Archivos (*.Dxf)"),
                   QStringLiteral("Dxf"));
        dialogos.ficherosGuardar.push_back(QStringLiteral("/obra/puntos.Dxf"));
        caja.guardar(QStringLiteral("Introduce un nombre para salvar archivo de puntos sin "
                                    "extensión"),
                     QString());
        const PeticionFichero& peticion = dialogos.peticionesGuardar.at(0);
        QCOMPARE(peticion.extensionDefecto, QStringLiteral("Dxf"));
        QCOMPARE(peticion.filtros, QStringList{"Archivos (*.Dxf)"});
        QCOMPARE(peticion.carpetaInicial, QStringLiteral("/obra/"));
    }
};

QTEST_MAIN(CajaComunTest)
#include "caja_comun_test.moc"
