#include "support/fixture_esperada.h"

#include "io/fichero_atomico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace trazalia::prueba {

namespace {

std::vector<std::string> textosPunto(const Json& punto) {
    if (punto.tipo == Json::Tipo::Lista)
        return textos(punto);
    return {punto["numero"].texto, punto["x"].texto, punto["y"].texto};
}

} // namespace

Json leerEsperado(const std::filesystem::path& ruta) {
    const auto texto = leerFichero(ruta);
    if (!texto)
        throw std::runtime_error("no se lee " + ruta.string());
    return leerJson(*texto);
}

std::vector<std::filesystem::path> resultadosEsperados(const std::filesystem::path& carpeta) {
    std::vector<std::filesystem::path> rutas;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
        if (entrada.path().extension() == ".json")
            rutas.push_back(entrada.path());
    std::sort(rutas.begin(), rutas.end());
    return rutas;
}

std::vector<std::string> textos(const Json& lista) {
    std::vector<std::string> resultado;
    for (const Json& elemento : lista.lista)
        resultado.push_back(elemento.texto);
    return resultado;
}

std::vector<std::string> textos(const std::vector<Aviso>& avisos) {
    std::vector<std::string> resultado;
    for (const Aviso& aviso : avisos)
        resultado.push_back(aviso.texto);
    return resultado;
}

std::vector<std::string> textos(const Punto& punto) {
    return {punto.numero, punto.x, punto.y};
}

void compararAnillo(const Json& esperado, const std::vector<Punto>& puntos) {
    const auto cantidad = static_cast<std::size_t>(esperado["point_count"].numero);
    ASSERT_EQ(puntos.size(), cantidad);
    if (cantidad > 0) {
        EXPECT_EQ(textos(puntos.front()), textosPunto(esperado["first"]));
        EXPECT_EQ(textos(puntos.back()), textosPunto(esperado["last"]));
    }
    if (const Json* todos = esperado.buscar("points")) {
        ASSERT_EQ(todos->lista.size(), cantidad);
        for (std::size_t k = 0; k < cantidad; ++k)
            EXPECT_EQ(textos(puntos[k]), textosPunto((*todos)[k])) << "punto " << k + 1;
    }
}

} // namespace trazalia::prueba
