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

// tests/validacion/tools/validar-gml --rules -v on the files: exit 0 and one "OK" line each
// when every file is valid.
Ejecucion validarGml(const std::vector<std::filesystem::path>& ficheros);

// The area GDAL reads for each cadastral parcel of a GML file, in file order (ogrinfo's
// OGR_GEOM_AREA). Empty when GDAL reads nothing; the test fails when ogrinfo does.
std::vector<double> areasSegunGdal(const std::filesystem::path& fichero);

} // namespace trazalia::prueba
