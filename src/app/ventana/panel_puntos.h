#pragma once

#include "edicion/estado_seleccion.h"
#include "edicion/pantalla_puntos.h"
#include "edicion/seleccion_puntos.h"
#include "model/conjunto_parcelas.h"
#include "rejilla/rejilla_puntos.h"
#include "ventana/estado_ventana.h"

#include <QObject>

#include <array>
#include <functional>
#include <string>

class Dialogos;
class QTableView;
class QWidget;

// The point panel: the grid, the point buttons beside it and the selection machine behind
// them, editing the current parcel's points. What a command changes beyond the grid (the area,
// the drawing) the window shows when asked through `mostrar`; the buttons' state it shows when
// told through `botonesCambiados`.
class PanelPuntos : public QObject, private trazalia::PantallaPuntos {
    Q_OBJECT

public:
    using Botones = std::array<bool, trazalia::NUM_BOTONES_PUNTO>;
    // Runs a command that may change the points, named for the history ("eliminar el punto 7").
    using EnPaso = std::function<void(const std::string&, const std::function<void()>&)>;

    // ventana holds the point buttons by their names; estadoVentana says whether the grid is
    // listing a parcel at all.
    PanelPuntos(QWidget& ventana, QTableView* vista, trazalia::ConjuntoParcelas& conjunto,
                Dialogos& dialogos, const EstadoVentana& estadoVentana);

    RejillaPuntos& rejilla() { return rejilla_; }
    trazalia::EstadoSeleccion& seleccion() { return estado_; }
    const trazalia::EstadoSeleccion& seleccion() const { return estado_; }
    const Botones& botones() const { return botones_; }
    void ponerEnPaso(EnPaso enPaso) { enPaso_ = std::move(enPaso); }

    // Drops the point picked in the grid, and the buttons that acted on it.
    void quitarSeleccion();
    // A new drawing: the row buttons wait for the next click.
    void apagarBotonesFila();
    void marcarFila(int posicion, bool marcada) override;
    void refrescoCompleto(int posicion) override;

signals:
    // The window shows again what the Refresco flags say.
    void mostrar(unsigned que);
    void botonesCambiados();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void conectar(QWidget& ventana);
    void ejecutar(const std::string& descripcion, const std::function<void()>& orden);
    std::string etiqueta(int posicion) const;
    std::string descripcionClic(int posicion) const;
    void pedirDesplazamiento(int posicion);
    void habilitar(trazalia::BotonPunto boton, bool habilitado) override;
    void ponerFilaActual(int posicion) override;
    void ponerFilas(int filas) override;
    void rellenarRejilla(int posicion) override;
    void refrescoBajada(int posicion) override;
    void mensaje(const std::string& texto) override;
    std::string preguntar(const std::string& texto, const std::string& titulo,
                          const std::string& valorInicial) override;

    trazalia::ConjuntoParcelas& conjunto_;
    QTableView* vista_;
    Dialogos& dialogos_;
    const EstadoVentana& estadoVentana_;
    RejillaPuntos rejilla_;
    trazalia::EstadoSeleccion estado_;
    trazalia::SeleccionPuntos seleccion_;
    Botones botones_{};
    EnPaso enPaso_;
};
