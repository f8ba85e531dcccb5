/*
 * Reads a DXF layer's rings as new islands of the current parcel. LectorIslas is the destination:
 * when built it takes a snapshot of the parcel's islands and island points, then trims puntosIslas
 * to where the last island ends. Each ring is appended through anadirIsla, and deshacer restores
 * the snapshot.
 */
#include "import/lectura_anillos.h"
#include "model/capacidades.h"

#include <algorithm>
#include <cmath>

namespace trazalia {

namespace {

// The first free position of puntosIslas, 1-based. A range held as a float may come from a
// damaged project file: anything but a sensible whole number counts as no points before.
int primeraPosicionLibre(const Parcela& parcela) {
    // Example: a last island ending at 14.0 gives 15. NaN or a negative end gives 1, and ends
    // above MAX_PUNTOS are clamped before rounding.
    if (parcela.islas.empty())
        return 1;
    const float fin = parcela.islas.back().fin;
    if (!(fin >= 0))
        return 1;
    return static_cast<int>(std::lround(std::min(fin, static_cast<float>(MAX_PUNTOS)))) + 1;
}

class LectorIslas final : public DestinoAnillos {
public:
    explicit LectorIslas(Parcela& parcela)
        : parcela_(parcela)
        , islasAntes_(parcela.islas.size())
        , puntosAntes_(parcela.puntosIslas) {
        // Points past the last island's range are dropped so the new numbering follows on.
        // puntosAntes_ was copied before this line, so deshacer brings them back.
        parcela_.puntosIslas.resize(static_cast<std::size_t>(primeraPosicionLibre(parcela) - 1));
    }

    void anillo(AnilloDxf&& anillo) override {
        // The overflow is only flagged, so avisos reports one warning however many islands were
        // refused.
        if (!anadirIsla(anillo.puntos, parcela_)) {
            desbordado_ = true;
            return;
        }
        if (anillo.arcos > 0)
            arcos_.push_back({"isla " + std::to_string(parcela_.islas.size()), anillo.arcos,
                              anillo.ladosDeArcos});
    }

    void deshacer() override {
        parcela_.islas.resize(islasAntes_);
        parcela_.puntosIslas = puntosAntes_;
    }

    std::vector<Aviso> avisos() const override {
        if (!desbordado_)
            return {};
        return {{AVISO_ISLAS_EXCESIVAS, ""}};
    }

    std::vector<ArcosDeAnillo> arcos() const override { return arcos_; }

private:
    Parcela& parcela_;
    std::size_t islasAntes_;
    std::vector<Punto> puntosAntes_;
    std::vector<ArcosDeAnillo> arcos_;
    bool desbordado_ = false;
};

} // namespace

ResultadoLecturaDxf leerDxfIslasDeContenido(ConjuntoParcelas& conjunto, std::string_view contenido,
                                            std::string_view capa, const FicheroMapeado* fichero) {
    LectorIslas lector(conjunto.actual());
    return leerAnillos(contenido, capa, lector, fichero);
}

} // namespace trazalia
