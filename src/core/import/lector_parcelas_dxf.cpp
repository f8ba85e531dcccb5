#include "import/lectura_anillos.h"
#include "model/capacidades.h"
#include "model/superficie.h"

#include <optional>

namespace trazalia {

namespace {

constexpr std::size_t PUNTOS_DE_PARCELA_VALIDA = 3;

// Numbers the points of a ring from "1", at most MAX_PUNTOS of them.
void ponerPuntos(const std::vector<Coordenada>& anillo, std::vector<Punto>& destino) {
    for (std::size_t i = 0; i < anillo.size() && i < MAX_PUNTOS; ++i)
        destino.push_back({std::to_string(i + 1), anillo[i].x, anillo[i].y});
}

class LectorParcelas final : public DestinoAnillos {
public:
    LectorParcelas(ConjuntoParcelas& conjunto, bool modoAgregar)
        : conjunto_(conjunto)
        , numeroAnterior_(conjunto.NumParcelas) {
        const Parcela& ultima = conjunto.parcela(conjunto.NumParcelas);
        const bool ocupaHueco = ultima.puntos.size() < PUNTOS_DE_PARCELA_VALIDA;
        siguiente_ = modoAgregar && !ocupaHueco ? conjunto.NumParcelas + 1 : conjunto.NumParcelas;
        if (!modoAgregar)
            siguiente_ = 1;
        if (siguiente_ == conjunto.NumParcelas)
            hueco_ = ultima;
    }

    void anillo(AnilloDxf&& anillo) override {
        if (siguiente_ > MAX_PARCELAS) {
            desbordado_ = true;
            return;
        }
        conjunto_.NumParcelas = static_cast<std::int16_t>(siguiente_);
        conjunto_.ampliarConjunto();
        Parcela& parcela = conjunto_.parcela(siguiente_);
        parcela.puntos.clear();
        parcela.islas.clear();
        parcela.puntosIslas.clear();
        ponerPuntos(anillo.puntos, parcela.puntos);
        for (const std::vector<Coordenada>& isla : anillo.islas)
            anadirIsla(isla, parcela);
        if (anillo.arcos > 0)
            arcos_.push_back(
                {"parcela " + std::to_string(siguiente_), anillo.arcos, anillo.ladosDeArcos});
        ++siguiente_;
    }

    void deshacer() override {
        conjunto_.NumParcelas = numeroAnterior_;
        conjunto_.ampliarConjunto();
        if (hueco_)
            conjunto_.parcela(numeroAnterior_) = *hueco_;
    }

    std::vector<Aviso> avisos() const override {
        if (!desbordado_)
            return {};
        return {{MENSAJE_DEMASIADAS_PARCELAS, ""}};
    }

    std::vector<ArcosDeAnillo> arcos() const override { return arcos_; }

private:
    ConjuntoParcelas& conjunto_;
    std::int16_t numeroAnterior_;
    int siguiente_ = 1;
    std::optional<Parcela> hueco_; // the last parcel, when its place is taken
    std::vector<ArcosDeAnillo> arcos_;
    bool desbordado_ = false;
};

} // namespace

ResultadoParcelasDxf leerDxfParcelasDeContenido(ConjuntoParcelas& conjunto,
                                                std::string_view contenido, bool modoAgregar,
                                                std::string_view capa) {
    LectorParcelas lector(conjunto, modoAgregar);
    ResultadoParcelasDxf resultado;
    static_cast<ResultadoLecturaDxf&>(resultado) = leerAnillos(contenido, capa, lector);
    if (resultado.leido) {
        conjunto.ParcelaActual = conjunto.NumParcelas;
        if (!modoAgregar)
            resultado.dibujarTodo = conjunto.NumParcelas > 1;
    }
    return resultado;
}

} // namespace trazalia
