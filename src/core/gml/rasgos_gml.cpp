/*
 * Walks the XML nodes of a parcel or building GML once, in document order, and gathers each
 * feature's identifiers, polygons, declared area and building data into RasgosGml. Recorrido keeps
 * a stack of open element names and a parallel stack of their srsDimension values. A start node
 * pushes onto both stacks and text piles up in texto_. The matching end either closes the feature,
 * when the stack is back at the feature's depth, or hands the text to tomarValor, which chooses by
 * the element's name and its parents. Capacity checks run as the data arrive, and the first fault
 * ends the walk and empties the features.
 */
#include "gml/rasgos_gml.h"

#include "gml/srs_name.h"
#include "model/capacidades.h"
#include "model/superficie.h"

#include <charconv>

namespace trazalia {

namespace {

// XML's white space: line ends too, which the trims of the text files keep.
constexpr std::string_view BLANCOS = " \t\r\n";

// An all-blank text gives the empty view; otherwise the cut runs from the first to the last
// non-blank, so " 2\n" gives "2".
std::string_view sinEspaciosXml(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(BLANCOS);
    if (inicio == std::string_view::npos)
        return {};
    return texto.substr(inicio, texto.find_last_not_of(BLANCOS) - inicio + 1);
}

// The whole text must be one number. from_chars stops at the first character it cannot use, so
// "12.5x" leaves fin short of the end and gives nothing. An empty text or a leading '+' gives
// nothing too.
std::optional<double> numero(std::string_view texto) {
    double valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc() || fin != texto.data() + texto.size())
        return std::nullopt;
    return valor;
}

// A building date is a day: "2020-03-01T00:00:00" is kept as "2020-03-01".
std::string fecha(std::string_view texto) {
    // With no 'T', find gives npos and substr keeps the whole text.
    return std::string(texto.substr(0, texto.find('T')));
}

// The same system may be written in two forms, a URN on the surface and a URI on the point.
bool mismoSistema(std::string_view a, std::string_view b) {
    // Equal texts match even when neither names an EPSG code; otherwise both must give the same
    // code, so "EPSG:25830" and "urn:ogc:def:crs:EPSG::25830" match.
    const std::optional<int> codigo = codigoDeSrsName(a);
    return a == b || (codigo && codigo == codigoDeSrsName(b));
}

bool esRasgo(std::string_view nombre) {
    return nombre == "CadastralParcel" || nombre == "Building" || nombre == "OtherConstruction";
}

class Recorrido {
public:
    explicit Recorrido(LectorXml& xml)
        : xml_(xml) {}

    RasgosGml leer() {
        // The loop ends once a fault is recorded, either by a check along the way or by copying
        // the reader's own fallo when it gives no further node.
        while (resultado_.fallo.empty()) {
            const std::optional<NodoXml> nodo = xml_.siguiente();
            if (!nodo) {
                resultado_.fallo = xml_.fallo();
                break;
            }
            if (nodo->tipo == NodoXml::Tipo::Inicio)
                inicio(*nodo);
            else if (nodo->tipo == NodoXml::Tipo::Texto)
                anadirTexto(*nodo);
            else
                fin();
        }
        // A refused file yields no features, so a caller never gets a partial list next to a
        // fallo.
        if (!resultado_.fallo.empty())
            resultado_.rasgos.clear();
        return std::move(resultado_);
    }

private:
    // Only the first fault is kept; later ones, which may only follow from it, are dropped.
    void fallar(const std::string& texto, int linea) {
        if (resultado_.fallo.empty())
            resultado_.fallo = texto + " (línea " + std::to_string(linea) + ").";
    }

    std::string queParcela() const {
        // Names the feature being read: with two features already stored it says parcel 3.
        return "La parcela " + std::to_string(resultado_.rasgos.size() + 1) + " del GML";
    }

    // arriba 0 is the innermost open element and 1 its parent; the result is an empty view when
    // the stack is not that deep.
    std::string_view padre(std::size_t arriba) const {
        return pila_.size() > arriba ? std::string_view(pila_[pila_.size() - 1 - arriba])
                                     : std::string_view();
    }

    // The nearest srsDimension among the open elements wins, so a posList inherits the one on its
    // ring or surface; the result is 2 when none names one.
    int dimension() const {
        for (auto d = dimensiones_.rbegin(); d != dimensiones_.rend(); ++d)
            if (*d != 0)
                return *d;
        return 2;
    }

    void inicio(const NodoXml& nodo) {
        texto_.clear();
        // Text restarts at each start tag, so only the text after the last opened child counts;
        // lineaTexto_ keeps where it began, for messages.
        lineaTexto_ = nodo.linea;
        pila_.push_back(nodo.nombre);
        // The dimension is pushed even outside features, so the pop in fin always has a matching
        // entry.
        dimensiones_.push_back(leerDimension(nodo.linea));
        if (!rasgo_) {
            fueraDeRasgo(nodo);
            return;
        }
        tomarSistema(nodo.linea);
        if (nodo.nombre == "BuildingPart") {
            ++resultado_.partesEdificio;
            xml_.saltar();
        } else if (nodo.nombre == "BuildingGeometry" && ++rasgo_->huellas > 1) {
            xml_.saltar();
        } else if (nodo.nombre == "exterior") {
            rasgo_->poligonos.emplace_back();
            if (rasgo_->poligonos.size() > 1 + MAX_RECINTOS)
                fallar(queParcela() + " tiene más de " + std::to_string(MAX_RECINTOS) +
                           " recintos, el máximo de una parcela",
                       nodo.linea);
        } else if (nodo.nombre == "interior") {
            empezarInterior(nodo.linea);
        }
    }

    void fueraDeRasgo(const NodoXml& nodo) {
        if (esRasgo(nodo.nombre)) {
            // At the limit, one more feature stops the walk at once, before any of its content is
            // stored; this message carries no line.
            if (resultado_.rasgos.size() == MAX_PARCELAS) {
                resultado_.fallo = MENSAJE_DEMASIADAS_PARCELAS;
                return;
            }
            rasgo_.emplace();
            rasgo_->esEdificio = nodo.nombre != "CadastralParcel";
            rasgo_->linea = nodo.linea;
            // The stack holds the feature's own element on top here. fin recognises the feature's
            // end tag by this size, and pila_[nivelRasgo_] is the child of the feature on the
            // current path.
            nivelRasgo_ = pila_.size();
            puntosInteriores_ = 0;
        } else if (nodo.nombre == "BuildingPart") {
            ++resultado_.partesEdificio;
            xml_.saltar();
        } else if (resultado_.srsNameColeccion.empty()) {
            resultado_.srsNameColeccion = xml_.atributo("srsName").value_or("");
        }
    }

    // After trimming, "2" or "3" gives its digit; any other value is a fault. 0 means the element
    // names none, so dimension() looks further out.
    int leerDimension(int linea) {
        const std::optional<std::string> valor = xml_.atributo("srsDimension");
        if (!valor)
            return 0;
        const std::string_view dimension = sinEspaciosXml(*valor);
        if (dimension == "2" || dimension == "3")
            return dimension[0] - '0';
        fallar("El GML tiene srsDimension=\"" + *valor + "\": el programa lee 2 o 3 dimensiones",
               linea);
        return 0;
    }

    void tomarSistema(int linea) {
        const std::optional<std::string> srs = xml_.atributo("srsName");
        if (!srs || srs->empty())
            return;
        // The first srsName in the feature sets its system; later ones need only name the same
        // EPSG code.
        if (rasgo_->srsName.empty())
            rasgo_->srsName = *srs;
        else if (!mismoSistema(rasgo_->srsName, *srs))
            fallar(queParcela() + " usa dos sistemas de referencia, " + rasgo_->srsName + " y " +
                       *srs,
                   linea);
    }

    void empezarInterior(int linea) {
        // An interior needs an exterior before it, since its hole is added to the last polygon.
        if (rasgo_->poligonos.empty()) {
            fallar(queParcela() + " tiene un anillo interior sin exterior", linea);
            return;
        }
        auto& interiores = rasgo_->poligonos.back().interiores;
        interiores.emplace_back();
        if (interiores.size() > MAX_ISLAS)
            fallar(queParcela() + " tiene más de " + std::to_string(MAX_ISLAS) +
                       " islas, el máximo de una parcela",
                   linea);
    }

    void anadirTexto(const NodoXml& nodo) {
        texto_ += nodo.texto;
        // The text is bounded while it grows, so an oversized posList is refused before it is
        // split.
        if (texto_.size() > MAX_TEXTO_XML)
            fallar("El fichero GML tiene un texto más largo que el anillo más largo que admite "
                   "el programa",
                   nodo.linea);
    }

    // The ring the positions of the open posList or pos go to, if it is the LinearRing of an
    // exterior or interior.
    std::vector<Coordenada>* anilloAbierto() {
        // padre(0) is the closing posList or pos, so its parent must be a LinearRing whose own
        // parent is exterior or interior.
        if (padre(1) != "LinearRing" || rasgo_->poligonos.empty())
            return nullptr;
        PoligonoGml& poligono = rasgo_->poligonos.back();
        if (padre(2) == "exterior")
            return &poligono.exterior;
        if (padre(2) == "interior" && !poligono.interiores.empty())
            return &poligono.interiores.back();
        return nullptr;
    }

    void leerPosiciones() {
        std::vector<Coordenada>* anillo = anilloAbierto();
        if (!anillo)
            return;
        const int porPosicion = dimension();
        std::vector<double> valores;
        std::string_view resto = texto_;
        // Each pass drops the leading blanks, with min turning npos into the size so the rest
        // becomes empty, then cuts one token up to the next blank: " 1  2\n" gives "1" then "2".
        while (!(resto = resto.substr(std::min(resto.size(), resto.find_first_not_of(BLANCOS))))
                    .empty()) {
            const std::string_view ficha = resto.substr(0, resto.find_first_of(BLANCOS));
            resto.remove_prefix(ficha.size());
            const std::optional<double> valor = numero(ficha);
            // The first non-number stops the read; the message shows at most 40 characters of it.
            if (!valor) {
                fallar(queParcela() + " tiene una coordenada que no es un número: «" +
                           std::string(ficha.substr(0, 40)) + "»",
                       lineaTexto_);
                return;
            }
            valores.push_back(*valor);
        }
        // With 3 dimensions, 9 values make three positions, and 8 values are refused.
        if (valores.size() % static_cast<std::size_t>(porPosicion) != 0) {
            fallar(queParcela() + " tiene una lista de coordenadas que no son grupos de " +
                       std::to_string(porPosicion),
                   lineaTexto_);
            return;
        }
        anadirPosiciones(valores, porPosicion, *anillo);
    }

    void anadirPosiciones(const std::vector<double>& valores, int porPosicion,
                          std::vector<Coordenada>& anillo) {
        // Only X and Y are kept. With dimension 3, "1 2 3 4 5 6" gives (1,2) and (4,5).
        const bool interior = padre(2) == "interior";
        for (std::size_t i = 0; i < valores.size(); i += static_cast<std::size_t>(porPosicion)) {
            anillo.push_back({valores[i], valores[i + 1]});
            // puntosInteriores_ adds up the points of every island of the feature, not just of
            // this ring.
            if (interior)
                ++puntosInteriores_;
        }
        // The closing position of each ring is allowed for beyond what the document holds.
        if (anillo.size() > MAX_PUNTOS + 1 ||
            puntosInteriores_ > MAX_PUNTOS + rasgo_->poligonos.back().interiores.size())
            fallar(queParcela() + " tiene más de " + std::to_string(MAX_PUNTOS) +
                       " puntos en un anillo o en sus islas, el máximo de una parcela",
                   lineaTexto_);
    }

    void tomarValor() {
        const std::string_view nombre = padre(0);
        // Each pos adds one position and a posList adds many, both to the same ring.
        if (nombre == "posList" || nombre == "pos") {
            leerPosiciones();
            return;
        }
        const std::string valor(sinEspaciosXml(texto_));
        if (nombre == "areaValue") {
            // A value that is not a number leaves areaDeclarada empty rather than failing.
            rasgo_->areaDeclarada = numero(valor);
        } else if ((nombre == "localId" || nombre == "namespace") && pila_.size() > nivelRasgo_ &&
                   pila_[nivelRasgo_] == "inspireId") {
            (nombre == "localId" ? rasgo_->localId : rasgo_->espacio) = valor;
        } else if (rasgo_->esEdificio) {
            tomarDatoEdificio(nombre, valor);
        }
    }

    void tomarDatoEdificio(std::string_view nombre, const std::string& valor) {
        DatosEdificio& datos = rasgo_->edificio;
        // beginning and end count only when they sit two levels below dateOfConstruction.
        const bool deConstruccion = padre(2) == "dateOfConstruction";
        if (nombre == "conditionOfConstruction")
            datos.condicion = valor;
        else if (nombre == "beginning" && deConstruccion)
            datos.fechaComienzo = fecha(valor);
        else if (nombre == "end" && deConstruccion)
            datos.fechaFinal = fecha(valor);
        else if (nombre == "currentUse")
            datos.uso = valor;
        else if (nombre == "numberOfBuildingUnits")
            datos.numInmuebles = valor;
        else if (nombre == "numberOfDwellings")
            datos.numViviendas = valor;
        else if (nombre == "numberOfFloorsAboveGround")
            datos.numPlantas = valor;
        else if (nombre == "value" && padre(1) == "OfficialArea")
            datos.superficieConstruida = valor;
        else if (nombre == "horizontalGeometryEstimatedAccuracy")
            datos.precision = valor;
        else if (nombre == "constructionNature" && valor == "openAirPool")
            datos.esPiscina = 1;
    }

    void fin() {
        // Only the feature's own end tag brings the stack back to nivelRasgo_, since its start tag
        // pushed to that size.
        if (rasgo_ && pila_.size() == nivelRasgo_) {
            resultado_.rasgos.push_back(std::move(*rasgo_));
            rasgo_.reset();
        } else if (rasgo_) {
            tomarValor();
        }
        // Both stacks pop together on every end, keeping them level with each other.
        texto_.clear();
        pila_.pop_back();
        dimensiones_.pop_back();
    }

    LectorXml& xml_;
    RasgosGml resultado_;
    std::vector<std::string> pila_; // the open elements, outermost first
    std::vector<int> dimensiones_;  // the srsDimension each names, 0 when none
    // The feature being read; it is empty outside any feature.
    std::optional<RasgoGml> rasgo_;
    std::size_t nivelRasgo_ = 0; // pila_ size with the feature open
    // Points of all islands of the current feature, reset at each new feature.
    std::size_t puntosInteriores_ = 0;
    std::string texto_; // the text of the innermost open element
    int lineaTexto_ = 0;
};

} // namespace

RasgosGml leerRasgosGml(LectorXml& xml) {
    return Recorrido(xml).leer();
}

} // namespace trazalia
