/*
 * Runs external tools through the shell for the tests and turns what they print into values. Each
 * helper builds one command line, quotes every path with entreComillas and hands the line to
 * ejecutar. ejecutar merges standard error into the output and reports the exit status. validarGml
 * and validarSoloCp4 return that run for the test to judge, while areasDeCapaSegunGdal also
 * expects ogrinfo to exit 0 and parses the areas it prints.
 */
#include "support/lectores_externos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

namespace trazalia::prueba {

Ejecucion ejecutar(const std::string& orden) {
    Ejecucion ejecucion;
    // Appending " 2>&1" makes the shell send errors into the same pipe, so salida holds both
    // streams in the order the tool wrote them. If popen fails, estado keeps its default -1 and
    // salida stays empty.
    FILE* tuberia = popen((orden + " 2>&1").c_str(), "r");
    if (tuberia == nullptr) {
        return ejecucion;
    }
    char bloque[4096];
    // fread returns 0 at end of file or on error, which ends the loop; a partial block is appended
    // with its real length.
    while (const std::size_t leidos = std::fread(bloque, 1, sizeof bloque, tuberia)) {
        ejecucion.salida.append(bloque, leidos);
    }
    const int estado = pclose(tuberia);
    // A process ended by a signal has no exit code, so it reports -1, the same as a command that
    // never ran.
    ejecucion.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return ejecucion;
}

std::string entreComillas(const std::filesystem::path& ruta) {
    std::string citado = "'";
    for (char c : ruta.string()) {
        // Inside single quotes the shell takes every character literally except the quote itself,
        // so each quote closes the string, adds an escaped quote and reopens it: a path a'b
        // becomes 'a'\''b'.
        citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return citado + "'";
}

Ejecucion validarGml(const std::vector<std::filesystem::path>& ficheros, bool sede) {
    std::string orden =
        entreComillas(std::filesystem::path(TRAZALIA_VALIDACION) / "tools" / "validar-gml") +
        (sede ? " --rules --sede -v" : " --rules -v");
    for (const auto& fichero : ficheros) {
        orden += ' ';
        orden += entreComillas(fichero);
    }
    return ejecutar(orden);
}

Ejecucion validarSoloCp4(const std::filesystem::path& fichero) {
    const std::filesystem::path kit = std::filesystem::path(TRAZALIA_VALIDACION) / "schemas";
    // The catalog lets xmllint resolve the schema's imports to the kit's local copies, and --nonet
    // keeps it from fetching any of them over the network.
    return ejecutar(
        "XML_CATALOG_FILES=" + entreComillas("file://" + (kit / "catalog.xml").string()) +
        " xmllint --noout --nonet --schema " +
        entreComillas(kit / "inspire.ec.europa.eu/schemas/cp/4.0/CadastralParcels.xsd") + " " +
        entreComillas(fichero));
}

std::vector<double> areasSegunGdal(const std::filesystem::path& fichero) {
    return areasDeCapaSegunGdal(fichero, "CadastralParcel");
}

std::vector<double> areasDeCapaSegunGdal(const std::filesystem::path& fichero,
                                         const std::string& capa) {
    std::string orden = "ogrinfo -ro -q -oo WRITE_GFS=NO -geom=NO -sql "
                        "\"SELECT OGR_GEOM_AREA FROM " +
                        capa + "\" ";
    orden += entreComillas(fichero);
    const Ejecucion ogrinfo = ejecutar(orden);
    // EXPECT rather than ASSERT: a failing ogrinfo marks the test failed, but parsing still runs
    // over whatever it printed.
    EXPECT_EQ(ogrinfo.estado, 0) << ogrinfo.salida;
    std::vector<double> areas;
    std::istringstream lineas(ogrinfo.salida);
    const std::string marca = "OGR_GEOM_AREA (Real) = ";
    for (std::string linea; std::getline(lineas, linea);) {
        // Only lines holding the marker count, and the number after it is read with stod, so a
        // line ending "= 250.75" adds 250.75; every other line of ogrinfo's report is skipped.
        if (const auto posicion = linea.find(marca); posicion != std::string::npos) {
            areas.push_back(std::stod(linea.substr(posicion + marca.size())));
        }
    }
    return areas;
}

} // namespace trazalia::prueba
