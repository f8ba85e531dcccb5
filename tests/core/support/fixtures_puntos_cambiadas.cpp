/*
 * Records, for each point fixture, how the current reading rules change its generated expected
 * result: the messages the reader now gives, an optional read proposal with the converter's
 * refusal text, and the parcel now read, as JSON. CAMBIOS is one static table. cambioFixturePuntos
 * finds an entry by bare file name, and parcelaEsperada uses that entry to choose between the
 * replacement parcel and the fixture's own first parcel. Entries with an empty parcela change only
 * the messages.
 */
#include "support/fixtures_puntos_cambiadas.h"

#include <filesystem>

namespace trazalia::prueba {

namespace {

// Both helpers leave the Aviso's second field empty and differ only in type: Informacion for
// notes, Normal for refusals.
Aviso informa(std::string texto) {
    return {std::move(texto), "", Aviso::Tipo::Informacion};
}

Aviso rechaza(std::string texto) {
    return {std::move(texto), "", Aviso::Tipo::Normal};
}

// A parcel left without points by a refused read.
constexpr const char* SIN_PUNTOS = R"({"index": 1, "point_count": 0, "area": {
    "dec3": {"value": 0, "label_redondeo_si": " S= 0 m2", "label_redondeo_no": " S= 0 m2"},
    "dec2": {"value": 0, "label_redondeo_si": " S= 0 m2", "label_redondeo_no": " S= 0 m2"}}})";

// This sentence is shared by the proposal and by the converter's message, which appends its advice
// to it, so the two cannot drift apart.
const std::string CUATRO_COLUMNAS_HALLADO =
    "Con el formato «N,X,Y» hay una línea que no es un punto (línea 5: "
    "«5,441963.191,4471281.174,660.00»).";

// The areas of the changed rings are the exact ring sums of their points rounded to 3 and 2
// decimals (halves to even), worked out apart from the program with Python's decimal module.
const std::vector<CambioFixturePuntos> CAMBIOS = {
    {"ogr_csv_x,y,z,c_cabecera.txt",
     "ogr2ogr's header line 'X,Y,Z,C' is skipped and said so, where it used to be point 1 at "
     "(0, 0), the spike of a 30 km2 parcel",
     {informa("Se ha saltado 1 línea de cabecera al principio del fichero.")},
     std::nullopt,
     "",
     R"({"index": 1, "point_count": 6, "points": [
        ["1", "458271.878", "4437119.502"], ["2", "458280.053", "4437086.812"],
        ["3", "458323.716", "4437089.269"], ["4", "458335.077", "4437122.518"],
        ["5", "458316.206", "4437144.161"], ["6", "458288.763", "4437151.283"]],
        "first": ["1", "458271.878", "4437119.502"], "last": ["6", "458288.763", "4437151.283"],
        "area": {
        "dec3": {"value": 2965.810033, "label_redondeo_si": " S= 2966 m2",
                 "label_redondeo_no": " S= 2965.81 m2"},
        "dec2": {"value": 2965.97265, "label_redondeo_si": " S= 2966 m2",
                 "label_redondeo_no": " S= 2965.97 m2"}}})"},
    {"xy_bom_utf8.txt",
     "the file is UTF-8: its byte-order mark is dropped, so the first X is read (443171.266) "
     "where the mark's bytes made it 0",
     {},
     std::nullopt,
     "",
     R"({"index": 1, "point_count": 5, "points": [
        [" 1", "443171.266", "4480034.324"], [" 2", "443160.026", "4480048.397"],
        [" 3", "443121.969", "4480035.77"], [" 4", "443126.009", "4480003.852"],
        [" 5", "443157.824", "4479988.573"]],
        "first": [" 1", "443171.266", "4480034.324"], "last": [" 5", "443157.824", "4479988.573"],
        "area": {
        "dec3": {"value": 1953.035915, "label_redondeo_si": " S= 1953 m2",
                 "label_redondeo_no": " S= 1953.04 m2"},
        "dec2": {"value": 1953.23375, "label_redondeo_si": " S= 1953 m2",
                 "label_redondeo_no": " S= 1953.23 m2"}}})"},
    {"n,x,y_leido_con_4_columnas.txt",
     "'N,X,Y' does not read a file of four columns: its last point would lack its Y. Nothing is "
     "read, and 'N,X,Y,Z', which reads the file, is proposed",
     {},
     PropuestaLectura{CUATRO_COLUMNAS_HALLADO, {{{"N,X,Y,Z", false}, 5, 0, false, true}}},
     CUATRO_COLUMNAS_HALLADO + " El fichero se lee bien con el formato «N,X,Y,Z»: 5 puntos. "
                               "Repita con --formato \"N,X,Y,Z\" o con --formato auto.",
     SIN_PUNTOS},
    {"n,x,y_ultimo_punto_cortado.txt",
     "the last line has no Y: it is no point, and no layout reads the file, so nothing is read "
     "where the last point used to get Y = 0",
     {rechaza("Con el formato «N,X,Y» hay una línea que no es un punto (línea 7: "
              "«L7,446801.007»). El fichero no se ha importado.")},
     std::nullopt,
     "",
     SIN_PUNTOS},
    {"x,y,z_linea_sin_z.txt",
     "the same points, now with a warning: from line 4 on the items are shifted, and three "
     "points cannot be UTM",
     {informa("3 puntos no pueden estar en coordenadas UTM de España, donde X va de 100 000 a "
              "900 000 e Y de 3 000 000 a 4 900 000; el primero, el de la línea 4 (X = "
              "4471176.804, Y = 658.00). Compruebe el fichero y el formato elegido.")},
     std::nullopt,
     "",
     ""},
    {"nxy_2000.txt",
     "every layout reads as many points as a parcel holds (5000), so a point file the program "
     "wrote reads back: the 2000 points are read where the file used to be refused",
     {},
     std::nullopt,
     "",
     R"({"index": 1, "point_count": 2000,
        "first": ["1", "455315", "4465000"], "last": [" 2000", "455314.106", "4464999.013"],
        "area": {
        "dec3": {"value": 285608.7084205, "label_redondeo_si": " S= 285609 m2",
                 "label_redondeo_no": " S= 285608.71 m2"},
        "dec2": {"value": 285608.88835, "label_redondeo_si": " S= 285609 m2",
                 "label_redondeo_no": " S= 285608.89 m2"}}})"},
    {"xy_5000.txt",
     "the 5000 points a parcel holds are read where the file used to be refused",
     {},
     std::nullopt,
     "",
     R"({"index": 1, "point_count": 5000,
        "first": [" 1", "455315", "4465000"], "last": [" 5000", "455314.646", "4464999.606"],
        "area": {
        "dec3": {"value": 285609.832026, "label_redondeo_si": " S= 285610 m2",
                 "label_redondeo_no": " S= 285609.83 m2"},
        "dec2": {"value": 285609.7729, "label_redondeo_si": " S= 285610 m2",
                 "label_redondeo_no": " S= 285609.77 m2"}}})"},
};

} // namespace

// Returns the single static table, so callers may keep the reference, and the addresses of its
// entries, for the whole run.
const std::vector<CambioFixturePuntos>& cambiosFixturesPuntos() {
    return CAMBIOS;
}

// Matching is on the exact name, extension included, such as "xy_5000.txt"; callers pass a bare
// file name, not a path.
const CambioFixturePuntos* cambioFixturePuntos(const std::string& fichero) {
    for (const CambioFixturePuntos& cambio : CAMBIOS)
        if (cambio.fichero == fichero)
            return &cambio;
    // nullptr means the fixture is read as its generated expectation says.
    return nullptr;
}

Json parcelaEsperada(const Json& fixture) {
    // The folders in the fixture's file entry are dropped so that the lookup matches the table's
    // bare names.
    const std::string fichero = std::filesystem::path(fixture["file"].texto).filename();
    const CambioFixturePuntos* cambio = cambioFixturePuntos(fichero);
    // An empty parcela leaves the parcel unchanged even when the messages changed, as for
    // x,y,z_linea_sin_z.txt.
    if (cambio && !cambio->parcela.empty())
        return leerJson(cambio->parcela);
    // Otherwise parcel 1 is the first element of import.parcels. A missing member throws from
    // Json::operator[], and an empty list throws from at().
    return fixture["import"]["parcels"][0];
}

} // namespace trazalia::prueba
