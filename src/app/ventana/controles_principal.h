#pragma once

class PantallaDibujo;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

// The main window's controls that its commands read or write, found once when the window is
// built. Each keeps its object name (in the comments), which the tests and accessibility use.
struct ControlesPrincipal {
    QLabel* titulo;                  // Titulo
    QLabel* estado;                  // Label6: the status line under the drawing
    QLabel* superficie;              // Label1: the area under the grid
    QLabel* cuentaParcelas;          // Label5: "Parcelas:" over the parcel list
    QLabel* tituloRejilla;           // Label15: over the grid
    QLineEdit* nombreParcela;        // TextRefCatastral
    QComboBox* sistemas;             // ComboReferencia
    QComboBox* listaParcelas;        // ComboParcelas
    QComboBox* tiposFichero;         // ComboFichero
    QComboBox* formatos;             // ComboSeparadores
    QCheckBox* dibujarTodo;          // Check
    QRadioButton* modoParcela;       // OptionParcela
    QRadioButton* modoEdificio;      // OptionEdificio
    QRadioButton* vistaContorno;     // Option1
    QRadioButton* vistaIslas;        // Option2
    QRadioButton* dosDecimales;      // Option2d
    QRadioButton* tresDecimales;     // Option3d
    QRadioButton* redondeoEntero;    // OptionSiredondeo
    QRadioButton* redondeoDecimal;   // OptionNoredondeo
    QRadioButton* porReferencia;     // OptionReferencia
    QRadioButton* porIdentificativo; // OptionIdentificativo
    QPushButton* gmlGeneral;         // Guardar
    QPushButton* gmlIndividual;      // GuardarI
    QPushButton* imprimir;           // BotonImprimir
    QPushButton* deshacer;           // BotonDeshacer
    QPushButton* rehacer;            // BotonRehacer
    QAbstractButton* copiar;         // Copy
    QTableView* rejilla;             // GridPuntos
    PantallaDibujo* dibujo;          // PantallaDibujo
};
