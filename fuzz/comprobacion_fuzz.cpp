// The geometry check over documents made from the fuzzer's bytes: small parcels whose points
// fall on a coarse grid near one another, so that rings cross, touch, repeat points, hold
// islands in and out and overlap their neighbours. Checked: the check ends, names only parcels
// it was asked about, its points are labels of that parcel, errors come before warnings, and
// the same document gives the same findings.
#include "comprobaciones.h"

#include "comprobacion/comprobacion.h"

#include <algorithm>

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

constexpr double X0 = 438000;
constexpr double Y0 = 4462000;

// Each byte pair is a point: a coarse grid of 16 by 16 metres, with the low bits as millimetres
// so that some points merge at 2 decimals.
class Bytes {
public:
    Bytes(const std::uint8_t* datos, std::size_t tamano)
        : datos_(datos)
        , tamano_(tamano) {}

    bool quedan(std::size_t n) const { return posicion_ + n <= tamano_; }
    std::uint8_t byte() { return quedan(1) ? datos_[posicion_++] : 0; }
    Punto punto(int numero) {
        const std::uint8_t a = byte(), b = byte();
        return {std::to_string(numero), X0 + (a >> 4) + (a & 15) * 0.001,
                Y0 + (b >> 4) + (b & 15) * 0.001};
    }

private:
    const std::uint8_t* datos_;
    std::size_t tamano_;
    std::size_t posicion_ = 0;
};

std::vector<Punto> anillo(Bytes& bytes, int primero) {
    std::vector<Punto> puntos;
    const int cantidad = bytes.byte() % 9;
    for (int k = 0; k < cantidad && bytes.quedan(2); ++k)
        puntos.push_back(bytes.punto(primero + k));
    return puntos;
}

ConjuntoParcelas documento(Bytes& bytes) {
    ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>((1 + bytes.byte() % 4) - 1));
    for (int i = 1; i <= conjunto.numParcelas(); ++i) {
        Parcela& p = conjunto.parcela(i);
        p.sistemaReferencia = "ETRS89 HUSO 30";
        p.esRefCatastral = true;
        p.refCatastral = "9872023VH5797S";
        p.puntos = anillo(bytes, 1);
        const int islas = bytes.byte() % 3;
        for (int k = 0; k < islas; ++k) {
            const auto inicio = static_cast<int>(p.puntosIslas.size()) + 1;
            const std::vector<Punto> isla = anillo(bytes, inicio);
            p.puntosIslas.insert(p.puntosIslas.end(), isla.begin(), isla.end());
            p.islas.push_back(
                {static_cast<float>(inicio), static_cast<float>(p.puntosIslas.size()), ""});
        }
        if (bytes.byte() % 3 == 0) {
            p.tieneRecintos = VERDADERO;
            p.recintos.push_back({anillo(bytes, 1)});
        }
    }
    return conjunto;
}

bool esEtiquetaDe(const Parcela& parcela, const std::string& etiqueta) {
    const auto igual = [&](const Punto& p) { return p.numero == etiqueta; };
    if (std::ranges::any_of(parcela.puntos, igual) ||
        std::ranges::any_of(parcela.puntosIslas, igual))
        return true;
    return std::ranges::any_of(
        parcela.recintos, [&](const Recinto& r) { return std::ranges::any_of(r.puntos, igual); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    Bytes bytes(datos, tamano);
    const int decimales = bytes.byte() % 2 == 0 ? 2 : 3;
    const bool general = bytes.byte() % 2 == 0;
    const ConjuntoParcelas conjunto = documento(bytes);
    const std::vector<Hallazgo> hallazgos =
        comprobarDocumento(conjunto, {decimales, general, "ETRS89 HUSO 30"});
    bool avisoVisto = false;
    for (const Hallazgo& h : hallazgos) {
        exigir(h.parcela >= 1 && h.parcela <= conjunto.numParcelas() &&
                   (general || h.parcela == conjunto.parcelaActual()),
               "cada hallazgo nombra una parcela comprobada");
        for (const std::string& etiqueta : h.puntos)
            exigir(esEtiquetaDe(conjunto.parcela(h.parcela), etiqueta),
                   "los puntos de un hallazgo son de su parcela");
        exigir(!h.mensaje.empty(), "cada hallazgo dice algo");
        exigir(!(h.esError() && avisoVisto), "los errores van antes que los avisos");
        avisoVisto = avisoVisto || !h.esError();
    }
    if (releer(comoTexto(datos, tamano))) {
        const std::vector<Hallazgo> otraVez =
            comprobarDocumento(conjunto, {decimales, general, "ETRS89 HUSO 30"});
        exigir(otraVez.size() == hallazgos.size(), "el mismo documento da los mismos hallazgos");
    }
    return 0;
}
