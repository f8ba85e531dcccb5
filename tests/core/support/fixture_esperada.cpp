#include "support/fixture_esperada.h"

#include "io/fichero_atomico.h"
#include "model/numeros.h"
#include "model/texto_coordenada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace trazalia::prueba {

namespace {

// An expected point as the document shows it: some expectations give coordinates with every
// decimal of the file, others with the 3 decimals the document shows.
std::vector<std::string> textosPunto(const Json& punto) {
    std::vector<std::string> campos =
        punto.tipo == Json::Tipo::Lista
            ? textos(punto)
            : std::vector<std::string>{punto["numero"].texto, punto["x"].texto, punto["y"].texto};
    for (std::size_t i = 1; i < campos.size(); ++i)
        campos[i] = textoCoordenada(valorNumerico(campos[i]));
    return campos;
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
    return {punto.numero, textoCoordenada(punto.x), textoCoordenada(punto.y)};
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
