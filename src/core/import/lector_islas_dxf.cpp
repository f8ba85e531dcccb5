#include "import/lector_dxf.h"

#include "import/recorrido_dxf.h"
#include "model/capacidades.h"

#include <algorithm>
#include <cmath>

namespace trazalia {

namespace {

// The first free position of puntosIslas, 1-based. A range held as a float may come from a
// damaged project file: anything but a sensible whole number counts as no points before.
int primeraPosicionLibre(const Parcela& parcela) {
    if (parcela.islas.empty())
        return 1;
    const float fin = parcela.islas.back().fin;
    if (!(fin >= 0))
        return 1;
    return static_cast<int>(std::lround(std::min(fin, static_cast<float>(MAX_PUNTOS)))) + 1;
}

class LectorIslas final : public ReceptorAnillos {
public:
    explicit LectorIslas(Parcela& parcela)
        : parcela_(parcela)
        , posicion_(primeraPosicionLibre(parcela)) {
        parcela_.puntosIslas.resize(static_cast<std::size_t>(posicion_ - 1));
    }

    void abrirAnillo() override {
        fuera_ = desbordado_ || !elegirIsla();
        if (!fuera_) {
            parcela_.islas.back().inicio = static_cast<float>(posicion_);
            puntosDeIsla_ = 0;
        }
    }

    void anadirPunto(double x, double y) override {
        if (fuera_) {
            avisarDesbordamiento();
            return;
        }
        if (parcela_.puntosIslas.size() >= MAX_PUNTOS)
            return;
        parcela_.puntosIslas.push_back({std::to_string(posicion_), x, y});
        ++posicion_;
        ++puntosDeIsla_;
    }

    void cerrarAnillo() override {
        if (!fuera_)
            parcela_.islas.back().fin = static_cast<float>(posicion_ - 1);
        fuera_ = false;
    }

    void terminar(std::vector<Aviso>& avisos) {
        if (puntosDeIsla_ == 0)
            parcela_.islas.pop_back();
        avisos = std::move(avisos_);
    }

private:
    // An island that got no point is taken again; false when a new one would be island 301.
    bool elegirIsla() {
        if (puntosDeIsla_ == 0)
            return true;
        if (parcela_.islas.size() >= MAX_ISLAS) {
            desbordado_ = true;
            return false;
        }
        parcela_.islas.emplace_back();
        return true;
    }

    void avisarDesbordamiento() {
        if (!avisado_)
            avisos_.push_back({AVISO_ISLAS_EXCESIVAS, ""});
        avisado_ = true;
    }

    Parcela& parcela_;
    int posicion_;          // where the next island point goes in puntosIslas, 1-based
    int puntosDeIsla_ = -1; // points of the last island opened; -1 before the first
    std::vector<Aviso> avisos_;
    bool fuera_ = false; // the open ring would be island 301 and takes nothing
    bool desbordado_ = false;
    bool avisado_ = false;
};

} // namespace

ResultadoLectura leerDxfIslasDeContenido(ConjuntoParcelas& conjunto, std::string_view contenido) {
    LectorIslas lector(conjunto.actual());
    recorrerDxf(contenido, TipoAnillo::Isla, lector);
    ResultadoLectura resultado;
    lector.terminar(resultado.avisos);
    resultado.leido = true;
    return resultado;
}

} // namespace trazalia
