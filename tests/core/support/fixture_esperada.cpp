/*
 * Loads the expected JSON results that lie beside the fixtures and compares what the reader stored
 * with them, as text. Points are brought to one form on both sides. textosPunto rewrites an
 * expected point's coordinates through valorNumerico and textoCoordenada, and textos(Punto)
 * formats a stored point the same way. As a result, expectations written with every decimal and
 * those written with 3 decimals compare alike. compararAnillo joins these checks, testing the
 * count first.
 */
#include "support/fixture_esperada.h"

#include "io/fichero_atomico.h"
#include "model/numeros.h"
#include "model/texto_coordenada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace trazalia::prueba {

bool lecturaCambiada(const std::filesystem::path& esperado) {
    static const std::set<std::string> cambiadas = {
        "ogr_hatch_poligonos",
        "ogr_sin_campo_layer",
        "r12_linea_PARCELA_final",
        "r2000_arcos_bulge",
        "r2000_capas_no_reconocidas",
        "r2000_coordenadas_locales",
        "r2000_linea_PARCELA_entre",
        "r2000_linea_PARCELA_final",
        "r2000_otras_entidades_absorbidas",
        "r2000_valores_en_los_limites",
    };
    // The stem is taken twice to drop two extensions, so "r2000_arcos_bulge.dxf.json" is looked up
    // as "r2000_arcos_bulge"; a plain NAME.json gives NAME as well.
    return cambiadas.contains(esperado.stem().stem().string());
}

std::vector<std::vector<std::string>> coordenadasSinCierres(const Json& isla) {
    std::vector<std::vector<std::string>> coordenadas;
    for (const Json& punto : isla["points"].lista) {
        const std::vector<std::string> campos = textosPunto(punto);
        // Field 0 is the point number; only x and y are kept.
        coordenadas.push_back({campos[1], campos[2]});
    }
    // A ring A, B, C, A, A comes out as A, B, C. A ring of one point keeps that point, since the
    // loop stops at size 1.
    while (coordenadas.size() > 1 && coordenadas.back() == coordenadas.front())
        coordenadas.pop_back();
    return coordenadas;
}

// Some expectations give coordinates with every decimal of the file, others with the 3 decimals
// the document shows.
std::vector<std::string> textosPunto(const Json& punto) {
    std::vector<std::string> campos =
        punto.tipo == Json::Tipo::Lista
            ? textos(punto)
            : std::vector<std::string>{punto["numero"].texto, punto["x"].texto, punto["y"].texto};
    // Index 0, the point number, is kept as written, leading spaces included.
    for (std::size_t i = 1; i < campos.size(); ++i)
        campos[i] = textoCoordenada(valorNumerico(campos[i]));
    return campos;
}

Json leerEsperado(const std::filesystem::path& ruta) {
    const auto texto = leerFichero(ruta);
    // An unreadable expectation is a fault of the test setup, so it throws instead of giving an
    // empty Json.
    if (!texto)
        throw std::runtime_error("no se lee " + ruta.string());
    return leerJson(*texto);
}

std::vector<std::filesystem::path> resultadosEsperados(const std::filesystem::path& carpeta) {
    std::vector<std::filesystem::path> rutas;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
        if (entrada.path().extension() == ".json")
            rutas.push_back(entrada.path());
    // Directory order is unspecified; sorting gives the cases a stable order.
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
    // ASSERT ends the check here on a count mismatch, before any index into puntos is used.
    ASSERT_EQ(puntos.size(), cantidad);
    if (cantidad > 0) {
        EXPECT_EQ(textos(puntos.front()), textosPunto(esperado["first"]));
        EXPECT_EQ(textos(puntos.back()), textosPunto(esperado["last"]));
    }
    // The points list is optional. When present it must hold exactly point_count entries, each
    // compared in turn with its 1-based position in the failure message.
    if (const Json* todos = esperado.buscar("points")) {
        ASSERT_EQ(todos->lista.size(), cantidad);
        for (std::size_t k = 0; k < cantidad; ++k)
            EXPECT_EQ(textos(puntos[k]), textosPunto((*todos)[k])) << "punto " << k + 1;
    }
}

} // namespace trazalia::prueba
