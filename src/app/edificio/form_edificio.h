#pragma once

#include "edificio/formulario_edificio.h"
#include "model/conjunto_parcelas.h"
#include "plataforma/dialogos.h"

#include <QDialog>

class QDate;

// The building data of the current parcel. Modal, of fixed size and centred on the screen; the
// main window opens it with exec() after setting the document's editandoEdificio. It stores
// into the parcel only while that flag is set, when the user leaves by "Salir" or the close
// box, and clears the flag as it closes. Ticking "Es piscina" marks the parcel at once.
// Each control carries its name as object name.
class FormEdificio : public QDialog {
    Q_OBJECT

public:
    // referencia and sistemaReferencia: what the main window's name box and reference-system
    // list show, repeated at the top.
    FormEdificio(Plataforma plataforma, trazalia::ConjuntoParcelas& conjunto,
                 const QString& referencia, const QString& sistemaReferencia,
                 QWidget* padre = nullptr);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Building the window
    void crearControles();
    void crearCabecera();
    void crearMarcoCondicion();
    void crearMarcoOtrosDatos();
    void colocarDisenio();
    int px(int twips) const;
    void conectarEventos();

    // Showing and reading the parcel's data
    void cargar(const QString& referencia, const QString& sistemaReferencia);
    void mostrar(const trazalia::FormularioEdificio& formulario);
    trazalia::FormularioEdificio leer() const;
    trazalia::DatosEdificio& datos();

    // Interaction
    void alMarcarPiscina(bool marcada);
    void habilitarDatosObra(bool habilitados);
    void alPulsarFecha(int fecha);
    void alElegirDia(const QDate& dia);
    bool filtrarTecla(QObject* objeto, const QKeyEvent& tecla);
    void pasarFocoDesde(QObject* objeto);

    // Leaving
    void salir();
    trazalia::CajaEdificio pasosSalida();
    void enfocar(trazalia::CajaEdificio caja);

    // The window's control of that name; every name used here is created with the window.
    template <typename T> T* control(const char* nombre) const {
        T* encontrado = findChild<T*>(QString::fromLatin1(nombre));
        Q_ASSERT_X(encontrado, "FormEdificio::control", nombre);
        return encontrado;
    }

    Plataforma plataforma_;
    trazalia::ConjuntoParcelas& conjunto_;
    int parcela_;          // the parcel current when the window opened
    int fechaEnCurso_ = 1; // the date box the calendar fills: 1 start, 2 end
    QString ultimaCondicion_;
    QString ultimoUso_;
};
