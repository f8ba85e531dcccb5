#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace trazalia::prueba {

struct Ejecucion {
    int estado = -1;    // exit status; -1 when the command could not run or was killed
    std::string salida; // standard output and error together
};

// Runs a shell command and collects what it prints.
Ejecucion ejecutar(const std::string& orden);

// A path quoted for the shell.
std::string entreComillas(const std::filesystem::path& ruta);

// tests/validacion/tools/validar-gml --rules --sede -v on the files: exit 0 and one "OK" line
// each when every file is valid and one the cadastre's upload services take. Without sede, only
// the schemas and rules (for the WFS envelope, which those services refuse).
Ejecucion validarGml(const std::vector<std::filesystem::path>& ficheros, bool sede = true);

// xmllint against the CP 4.0 schema alone, offline through the kit's catalog, as the cadastre's
// graphic validation checks a parcel file.
Ejecucion validarSoloCp4(const std::filesystem::path& fichero);

// The area GDAL reads for each cadastral parcel of a GML file, in file order (ogrinfo's
// OGR_GEOM_AREA). Empty when GDAL reads nothing; the test fails when ogrinfo does.
std::vector<double> areasSegunGdal(const std::filesystem::path& fichero);

// The same for every feature of a layer of any file GDAL reads ("entities" for a DXF drawing,
// where only hatches have an area).
std::vector<double> areasDeCapaSegunGdal(const std::filesystem::path& fichero,
                                         const std::string& capa);

} // namespace trazalia::prueba
