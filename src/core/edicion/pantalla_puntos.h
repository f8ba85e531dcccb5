#pragma once

#include <string>

namespace trazalia {

// The point buttons beside the grid. The first ten switch together as one row group.
enum class BotonPunto {
    Subir,
    Bajar,
    Insertar,
    Editar,
    Eliminar,
    Seleccion,
    Cortar,
    Copiar,
    Pegar,
    Invertir,
    Bloque,
    Renumerar
};
inline constexpr int NUM_BOTONES_PUNTO = static_cast<int>(BotonPunto::Renumerar) + 1;
inline constexpr BotonPunto BOTONES_FILA[] = {
    BotonPunto::Subir,    BotonPunto::Bajar,     BotonPunto::Insertar, BotonPunto::Editar,
    BotonPunto::Eliminar, BotonPunto::Seleccion, BotonPunto::Cortar,   BotonPunto::Copiar,
    BotonPunto::Pegar,    BotonPunto::Invertir};

// What the point commands ask of the window that shows the grid. Positions are places in the
// main ring of the current parcel, 1-based; the window turns them into grid rows.
class PantallaPuntos {
public:
    virtual ~PantallaPuntos() = default;

    virtual void habilitar(BotonPunto boton, bool habilitado) = 0;
    virtual void marcarFila(int posicion, bool marcada) = 0;
    virtual void ponerFilaActual(int posicion) = 0;
    virtual void ponerFilas(int filas) = 0;
    // The listing alone, scrolled to the page of the position.
    virtual void rellenarRejilla(int posicion) = 0;
    // Listing, area and drawing, scrolled to the page of the position.
    virtual void refrescoCompleto(int posicion) = 0;
    // The same after moving a point down: the moved point stays in view near the bottom.
    virtual void refrescoBajada(int posicion) = 0;
    virtual void mensaje(const std::string& texto) = 0;
    // An input box; an empty text when cancelled.
    virtual std::string preguntar(const std::string& texto, const std::string& titulo,
                                  const std::string& valorInicial) = 0;
};

} // namespace trazalia
