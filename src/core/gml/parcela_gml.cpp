/*
 * Converts one GML feature into a document parcel through a Conversion object that runs its steps
 * in order. It names the parcel, reads its reference system, then its geometry, and compares areas
 * only when both succeed. Each step that fails calls rechazar, which writes the message from
 * quien_ and returns false, and that stops every later step. convertir moves resultado_ out, so it
 * is called once on a Conversion, as parcelaDeRasgo does with a temporary.
 */
#include "gml/parcela_gml.h"

#include "gml/sistema_referencia.h"
#include "gml/srs_name.h"
#include "import/lectura_anillos.h"
#include "model/capacidades.h"
#include "model/superficie.h"

#include <cmath>

namespace trazalia {

namespace {

// Tolerance in square metres; only a difference strictly above it is reported.
constexpr double DIFERENCIA_AREA_ADMITIDA = 1.0;

// GML closes a ring by repeating its first position; that copy is dropped, so A B C A becomes A B
// C. A ring of one position is kept as it is.
std::vector<Coordenada> sinCierre(std::vector<Coordenada> anillo) {
    if (anillo.size() > 1 && anillo.back() == anillo.front())
        anillo.pop_back();
    return anillo;
}

// Point names follow ring order, "1" for the first position.
std::vector<Punto> numerados(const std::vector<Coordenada>& anillo) {
    std::vector<Punto> puntos;
    puntos.reserve(anillo.size());
    for (std::size_t i = 0; i < anillo.size(); ++i)
        puntos.push_back({std::to_string(i + 1), anillo[i].x, anillo[i].y});
    return puntos;
}

// The namespace must match exactly. localId goes to refCatastral or to identificativo, and the
// other field is left untouched.
void nombrar(const RasgoGml& rasgo, Parcela& parcela) {
    const std::string catastral = rasgo.esEdificio ? "ES.SDGC.BU" : "ES.SDGC.CP";
    parcela.esRefCatastral = rasgo.espacio == catastral;
    (parcela.esRefCatastral ? parcela.refCatastral : parcela.identificativo) = rasgo.localId;
}

class Conversion {
public:
    // rasgo_ holds a reference, so rasgo must outlive the Conversion.
    Conversion(const RasgoGml& rasgo, int numero)
        : rasgo_(rasgo) {
        nombrar(rasgo, resultado_.parcela);
        quien_ = "La parcela " + std::to_string(numero) + " del GML";
        if (!rasgo.localId.empty())
            quien_ += " (" + rasgo.localId + ")";
    }

    ParcelaGml convertir(const std::string& srsColeccion) {
        Parcela& parcela = resultado_.parcela;
        parcela.esEdificio = rasgo_.esEdificio;
        parcela.edificio = rasgo_.edificio;
        // The feature's own srsName takes precedence over the collection's; geometry is read only
        // once the system is accepted.
        if (sistema(rasgo_.srsName.empty() ? srsColeccion : rasgo_.srsName) && geometria())
            compararArea();
        return std::move(resultado_);
    }

private:
    bool rechazar(const std::string& motivo) {
        resultado_.rechazo = quien_ + " " + motivo + ".";
        return false;
    }

    bool sistema(const std::string& srsName) {
        if (srsName.empty())
            return rechazar("no dice su sistema de referencia (srsName)");
        const std::optional<int> codigo = codigoDeSrsName(srsName);
        if (!codigo)
            return rechazar("tiene un sistema de referencia que no es un código EPSG: «" + srsName +
                            "»");
        const std::optional<std::string> texto = sistemaDeEpsg(*codigo);
        if (!texto)
            return rechazar("está en el sistema EPSG:" + std::to_string(*codigo) +
                            ", que no es uno de los que admite el programa (ETRS89 husos 28 a 31, "
                            "REGCAN95 husos 27 y 28)");
        resultado_.parcela.sistemaReferencia = *texto;
        return true;
    }

    // The point limit is checked after dropping the closing position, so a closed ring of
    // MAX_PUNTOS+1 positions is accepted. Points are stored before islands and recintos are
    // checked; a later refusal leaves them in resultado_ alongside rechazo.
    bool geometria() {
        const auto& poligonos = rasgo_.poligonos;
        if (poligonos.empty() || poligonos.front().exterior.empty())
            return rechazar("no tiene un anillo exterior con coordenadas");
        const std::vector<Coordenada> exterior = sinCierre(poligonos.front().exterior);
        if (exterior.size() > MAX_PUNTOS)
            return rechazar("tiene más de " + std::to_string(MAX_PUNTOS) + " puntos");
        resultado_.parcela.puntos = numerados(exterior);
        if (!islas(poligonos.front().interiores))
            return false;
        for (std::size_t k = 1; k < poligonos.size(); ++k)
            if (!recinto(poligonos[k], k))
                return false;
        return true;
    }

    // The island count is checked before any island is added. The point total across all islands
    // is checked before each anadirIsla.
    bool islas(const std::vector<std::vector<Coordenada>>& interiores) {
        if (interiores.size() > MAX_ISLAS)
            return rechazar("tiene más de " + std::to_string(MAX_ISLAS) + " islas");
        Parcela& parcela = resultado_.parcela;
        for (const std::vector<Coordenada>& interior : interiores) {
            const std::vector<Coordenada> isla = sinCierre(interior);
            if (isla.empty())
                return rechazar("tiene una isla sin coordenadas");
            if (parcela.puntosIslas.size() + isla.size() > MAX_PUNTOS)
                return rechazar("tiene islas de más de " + std::to_string(MAX_PUNTOS) +
                                " puntos entre todas");
            anadirIsla(isla, parcela);
        }
        return true;
    }

    // The k-th further polygon, k counted from 1.
    bool recinto(const PoligonoGml& poligono, std::size_t k) {
        // Messages count the first polygon as surface 1, so poligonos[1] is "su superficie 2".
        // With k counted from 1, up to MAX_RECINTOS further polygons are accepted.
        const std::string cual = "su superficie " + std::to_string(k + 1);
        if (k > MAX_RECINTOS)
            return rechazar("tiene más de " + std::to_string(MAX_RECINTOS) +
                            " superficies además de la primera, el máximo de recintos");
        if (!poligono.interiores.empty())
            return rechazar("tiene un hueco en " + cual +
                            ", y un recinto no puede tenerlo; no se ha leído nada");
        const std::vector<Coordenada> exterior = sinCierre(poligono.exterior);
        if (exterior.empty())
            return rechazar("tiene " + cual + " sin coordenadas");
        if (exterior.size() > MAX_PUNTOS_RECINTO)
            return rechazar("tiene más de " + std::to_string(MAX_PUNTOS_RECINTO) + " puntos en " +
                            cual + ", el máximo de un recinto");
        resultado_.parcela.recintos.push_back({numerados(exterior)});
        resultado_.parcela.tieneRecintos = VERDADERO;
        return true;
    }

    // The area as the document computes it: outer ring and recintos, less the islands.
    void compararArea() {
        const Parcela& parcela = resultado_.parcela;
        // Absolute values make the result independent of each ring's orientation.
        double area = std::abs(sumaAnillo(parcela.puntos.data(), parcela.puntos.size(), false));
        for (const Recinto& recinto : parcela.recintos)
            area += std::abs(sumaAnillo(recinto.puntos.data(), recinto.puntos.size(), false));
        for (const Isla& isla : parcela.islas) {
            // inicio and fin are 1-based inclusive positions in puntosIslas. For example, inicio 4
            // and fin 7 give offset 3 and 4 points.
            const auto desde = static_cast<std::size_t>(isla.inicio) - 1;
            area -= std::abs(sumaAnillo(parcela.puntosIslas.data() + desde,
                                        static_cast<std::size_t>(isla.fin) - desde, false));
        }
        resultado_.calculada = area;
        // calculada is set whenever geometry was accepted; areaDistinta only when the file
        // declares an area and it differs beyond the tolerance.
        if (rasgo_.areaDeclarada &&
            std::abs(*rasgo_.areaDeclarada - area) > DIFERENCIA_AREA_ADMITIDA)
            resultado_.areaDistinta = rasgo_.areaDeclarada;
    }

    const RasgoGml& rasgo_;
    ParcelaGml resultado_;
    std::string quien_;
};

} // namespace

ParcelaGml parcelaDeRasgo(const RasgoGml& rasgo, int numero, const std::string& srsColeccion) {
    return Conversion(rasgo, numero).convertir(srsColeccion);
}

} // namespace trazalia
