#pragma once

#include "gml/xml_seguro.h"
#include "model/coordenada.h"
#include "model/parcela.h"

#include <string>
#include <vector>

namespace trazalia {

// One polygon of a geometry: its exterior ring and its holes, each ring as written, closing
// position included.
struct PoligonoGml {
    std::vector<Coordenada> exterior;
    std::vector<std::vector<Coordenada>> interiores;
};

// A feature of a parcel or building GML as the file holds it, before it is checked against
// what the document can hold.
struct RasgoGml {
    bool esEdificio = false; // a Building or OtherConstruction, not a CadastralParcel
    int linea = 0;           // where the feature starts
    std::string localId;
    std::string espacio;                // the inspireId namespace, "ES.SDGC.CP" and the like
    std::string srsName;                // the first one its geometry names; empty when none does
    std::vector<PoligonoGml> poligonos; // in file order: patches and surfaces alike
    std::optional<double> areaDeclarada;
    DatosEdificio edificio;
    int huellas = 0; // footprints (BuildingGeometry) of a building; only the first is read
};

struct RasgosGml {
    std::vector<RasgoGml> rasgos;
    std::string srsNameColeccion; // a srsName outside every feature (the collection's envelope)
    int partesEdificio = 0;       // BuildingPart features, which the document cannot hold
    std::string fallo;            // the refusal, with its line; empty when the file was read
};

// Walks a parcel or building GML and collects its cp:CadastralParcel, bu-ext2d:Building and
// bu-ext2d:OtherConstruction features, in either envelope, matching elements by their local
// names so that INSPIRE CP 4.0, CP 3.0 and the cadastre's building files read alike. Stops with
// fallo set at the first fault of the XML, at a position that is not a number or not a whole
// set of srsDimension (2 or 3) numbers, and as soon as the file holds more than the document
// could (features, rings or points beyond its capacities), so that memory stays bounded.
RasgosGml leerRasgosGml(LectorXml& xml);

} // namespace trazalia
