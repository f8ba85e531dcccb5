#include "import/lector_dxf.h"

#include "import/recorrido_dxf.h"
#include "model/capacidades.h"
#include "model/numeros.h"
#include "model/superficie.h"

#include <algorithm>

namespace trazalia {

namespace {

constexpr std::size_t PUNTOS_DE_PARCELA_VALIDA = 3;

class LectorParcelas final : public ReceptorAnillos {
public:
    LectorParcelas(ConjuntoParcelas& conjunto, bool modoAgregar)
        : conjunto_(conjunto) {
        conjunto_.ParcelaActual = modoAgregar ? conjunto_.NumParcelas : std::int16_t{0};
    }

    void abrirAnillo() override {
        fuera_ = desbordado_ || !elegirHueco();
        if (fuera_)
            return;
        conjunto_.actual().puntos.clear();
    }

    void anadirPunto(double x, double y) override {
        if (fuera_) {
            avisarDesbordamiento();
            return;
        }
        std::vector<Punto>& puntos = conjunto_.actual().puntos;
        if (puntos.size() >= MAX_PUNTOS)
            return;
        puntos.push_back({std::to_string(puntos.size() + 1), x, y});
        algunPunto_ = true;
    }

    void cerrarAnillo() override { fuera_ = false; }

    // The set as the read leaves it, and what the user is to be told.
    void terminar(std::vector<Aviso>& avisos);

private:
    // Makes ParcelaActual the slot the ring goes to; false when it would be parcel 301.
    bool elegirHueco() {
        if (conjunto_.ParcelaActual != 0 &&
            conjunto_.actual().puntos.size() < PUNTOS_DE_PARCELA_VALIDA)
            return true;
        if (conjunto_.ParcelaActual >= MAX_PARCELAS) {
            desbordado_ = true;
            return false;
        }
        ++conjunto_.ParcelaActual;
        conjunto_.NumParcelas = conjunto_.ParcelaActual;
        conjunto_.ampliarConjunto();
        return true;
    }

    void avisarDesbordamiento() {
        if (!avisado_)
            avisos_.push_back({MENSAJE_DEMASIADAS_PARCELAS, ""});
        avisado_ = true;
    }

    ConjuntoParcelas& conjunto_;
    std::vector<Aviso> avisos_;
    bool fuera_ = false; // the open ring is beyond parcel 300 and takes nothing
    bool desbordado_ = false;
    bool avisado_ = false;
    bool algunPunto_ = false;
};

// A closing vertex on the first one, as the drawing's 3 decimals show it.
void quitarCierreRepetido(std::vector<Punto>& puntos) {
    const auto igual = [](double a, double b) { return redondear(a, 3) == redondear(b, 3); };
    if (!puntos.empty() && igual(puntos.back().x, puntos.front().x) &&
        igual(puntos.back().y, puntos.front().y))
        puntos.pop_back();
}

void LectorParcelas::terminar(std::vector<Aviso>& avisos) {
    ConjuntoParcelas& c = conjunto_;
    if (c.parcela(c.NumParcelas).puntos.empty())
        --c.NumParcelas;
    avisos = std::move(avisos_);
    if (c.NumParcelas == 0 || (!algunPunto_ && !desbordado_))
        avisos.push_back({AVISO_CAPA_PARCELA_NO_ENCONTRADA, ""});
    c.NumParcelas = std::max<std::int16_t>(c.NumParcelas, 1);
    c.ampliarConjunto();
    c.ParcelaActual = c.NumParcelas;
    for (int numero = 1; numero <= c.NumParcelas; ++numero)
        quitarCierreRepetido(c.parcela(numero).puntos);
}

} // namespace

ResultadoParcelasDxf leerDxfParcelasDeContenido(ConjuntoParcelas& conjunto,
                                                std::string_view contenido, bool modoAgregar) {
    LectorParcelas lector(conjunto, modoAgregar);
    recorrerDxf(contenido, TipoAnillo::Parcela, lector);
    ResultadoParcelasDxf resultado;
    lector.terminar(resultado.avisos);
    resultado.leido = true;
    if (!modoAgregar)
        resultado.dibujarTodo = conjunto.NumParcelas > 1;
    return resultado;
}

} // namespace trazalia
