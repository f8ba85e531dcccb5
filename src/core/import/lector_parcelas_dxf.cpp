/*
 * Reads a DXF layer's rings as parcels. LectorParcelas, the destination, collects each ring as a
 * Parcela in nuevas_ and leaves the set untouched, so refusing a read is just clearing that list.
 * leerDxfParcelasDeContenido calls entregar only after leerAnillos reports leido; entregar places
 * the parcels from primera_ and makes the last one current.
 */
#include "import/lectura_anillos.h"
#include "model/capacidades.h"
#include "model/superficie.h"

#include <algorithm>
#include <utility>

namespace trazalia {

namespace {

constexpr std::size_t PUNTOS_DE_PARCELA_VALIDA = 3;

// Numbers the points of a ring from "1", at most MAX_PUNTOS of them.
void ponerPuntos(const std::vector<Coordenada>& anillo, std::vector<Punto>& destino) {
    destino.reserve(destino.size() + std::min<std::size_t>(anillo.size(), MAX_PUNTOS));
    for (std::size_t i = 0; i < anillo.size() && i < MAX_PUNTOS; ++i)
        destino.push_back({std::to_string(i + 1), anillo[i].x, anillo[i].y});
}

// Builds the parcels of the read apart from the document, which takes them only when the read
// is accepted. The first one keeps the names and data of the parcel whose place it takes.
class LectorParcelas final : public DestinoAnillos {
public:
    LectorParcelas(const ConjuntoParcelas& conjunto, bool modoAgregar)
        : conjunto_(conjunto) {
        const int ultima = conjunto.numParcelas();
        // Example: two parcels with modoAgregar, where parcel 2 has 2 points, gives primera_ 2;
        // with 3 points it gives 3.
        const bool ocupaHueco = conjunto.parcela(ultima).puntos.size() < PUNTOS_DE_PARCELA_VALIDA;
        primera_ = !modoAgregar ? 1 : ocupaHueco ? ultima : ultima + 1;
    }

    void anillo(AnilloDxf&& anillo) override {
        // Example: with primera_ 299, the first two rings become 299 and 300; the third is 301,
        // beyond MAX_PARCELAS, and is flagged.
        const int numero = primera_ + static_cast<int>(nuevas_.size());
        if (numero > MAX_PARCELAS) {
            desbordado_ = true;
            return;
        }
        Parcela& parcela = nuevas_.emplace_back(nuevaParcela(numero));
        ponerPuntos(anillo.puntos, parcela.puntos);
        for (const std::vector<Coordenada>& isla : anillo.islas)
            anadirIsla(isla, parcela);
        if (anillo.arcos > 0)
            arcos_.push_back(
                {"parcela " + std::to_string(numero), anillo.arcos, anillo.ladosDeArcos});
    }

    void deshacer() override { nuevas_.clear(); }

    std::vector<Aviso> avisos() const override {
        if (!desbordado_)
            return {};
        return {{MENSAJE_DEMASIADAS_PARCELAS, ""}};
    }

    std::vector<ArcosDeAnillo> arcos() const override { return arcos_; }

    // The parcels read take their places; the last parcel becomes current.
    void entregar(ConjuntoParcelas& conjunto) {
        // Even when nothing was read, the last parcel is made current.
        if (!nuevas_.empty())
            conjunto.colocarParcelas(primera_, std::move(nuevas_));
        conjunto.ponerParcelaActual(conjunto.numParcelas());
    }

private:
    Parcela nuevaParcela(int numero) const {
        // A number past the set's end starts from a default Parcela. Within the set, the existing
        // parcel is copied and emptied of geometry, keeping its names and other data.
        if (numero > conjunto_.numParcelas())
            return {};
        Parcela parcela = conjunto_.parcela(numero);
        parcela.puntos.clear();
        parcela.islas.clear();
        parcela.puntosIslas.clear();
        return parcela;
    }

    const ConjuntoParcelas& conjunto_;
    int primera_ = 1;
    std::vector<Parcela> nuevas_;
    std::vector<ArcosDeAnillo> arcos_;
    bool desbordado_ = false;
};

} // namespace

ResultadoParcelasDxf leerDxfParcelasDeContenido(ConjuntoParcelas& conjunto,
                                                std::string_view contenido, bool modoAgregar,
                                                std::string_view capa,
                                                const FicheroMapeado* fichero) {
    LectorParcelas lector(conjunto, modoAgregar);
    ResultadoParcelasDxf resultado;
    static_cast<ResultadoLecturaDxf&>(resultado) = leerAnillos(contenido, capa, lector, fichero);
    if (resultado.leido) {
        lector.entregar(conjunto);
        // dibujarTodo is set only for a new drawing; after Agregar parcela it stays empty.
        if (!modoAgregar)
            resultado.dibujarTodo = conjunto.numParcelas() > 1;
    }
    return resultado;
}

} // namespace trazalia
