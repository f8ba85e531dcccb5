#include "import/grupos_dxf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace trazalia {
namespace {

using Grupos = std::vector<std::pair<int, std::string>>;

Grupos leerGrupos(std::string_view texto) {
    Grupos grupos;
    LectorGruposDxf lector(texto);
    while (const auto grupo = lector.siguiente())
        grupos.emplace_back(grupo->codigo, std::string(grupo->valor));
    return grupos;
}

// Groups whose values have every length around the eight bytes the line search takes at a
// time, written with each line ending a drawing may have, read back as they were written.
TEST(LectorGruposDxf, CadaFinDeLineaYCadaLargo) {
    std::mt19937 azar(90);
    std::uniform_int_distribution<int> letra('A', 'Z');
    Grupos escritos;
    for (int largo = 0; largo <= 40; ++largo) {
        std::string valor;
        for (int i = 0; i < largo; ++i)
            valor += static_cast<char>(letra(azar));
        escritos.emplace_back(largo % 3 == 0 ? 10 : 8, valor);
    }
    for (const std::string fin : {"\n", "\r\n", "\r"}) {
        std::string texto;
        for (const auto& [codigo, valor] : escritos)
            texto += "  " + std::to_string(codigo) + fin + valor + fin;
        EXPECT_EQ(leerGrupos(texto), escritos) << "fin de línea de " << fin.size() << " bytes";
        texto.pop_back(); // the last line without its end
        if (fin.size() == 1)
            EXPECT_EQ(leerGrupos(texto), escritos);
    }
}

TEST(LectorGruposDxf, UnCodigoQueNoEsNumeroTerminaLaLectura) {
    EXPECT_EQ(leerGrupos("0\nSECTION\nX\nHEADER\n0\nEOF\n"), (Grupos{{0, "SECTION"}}));
    EXPECT_EQ(leerGrupos("0\nSECTION\n2"), (Grupos{{0, "SECTION"}}));
}

} // namespace
} // namespace trazalia
