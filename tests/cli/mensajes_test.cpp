// Every message of the converter is one of two kinds: a warning, said as "Aviso: ..." while the
// input is converted and the exit stays 0, or an error, which stops the input with its exit
// code and writes nothing.
#include "support/conversor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trazalia::prueba {
namespace {

using testing::HasSubstr;

// Every gml and edificio case names this reference, so no case fails for want of a name.
constexpr const char* REFERENCIA = "9872023VH5797S";

struct CasoMensaje {
    const char* nombre;
    std::vector<std::string> argumentos; // "{f}" is the copied fixture, "{d}" the test's folder
    const char* fixture;
    // This one field decides both the exit expected and whether salida.Gml must exist.
    int estado; // 0: a warning, the output written; else the error's exit code, nothing written
    const char* mensaje;

    // gtest prints a failing parameter with this, so a failure shows the case's name instead of
    // the struct's bytes.
    friend void PrintTo(const CasoMensaje& caso, std::ostream* salida) { *salida << caso.nombre; }
};

class Mensajes : public testing::TestWithParam<CasoMensaje> {};

TEST_P(Mensajes, CadaMensajeEsUnAvisoOUnError) {
    const CasoMensaje& caso = GetParam();
    const CarpetaPrueba carpeta;
    // Each case gets a fresh folder with its own copy, so salida.Gml exists there only if this run
    // wrote it.
    const std::string copiado = carpeta.copiar(caso.fixture).string();
    std::vector<std::string> argumentos;
    // Each argument is taken by value, so the placeholders are replaced in the copy and the shared
    // case stays untouched.
    for (std::string argumento : caso.argumentos) {
        if (argumento == "{f}")
            argumento = copiado;
        if (argumento == "{d}")
            argumento = (carpeta / "salida.Gml").string();
        argumentos.push_back(argumento);
    }
    const Conversion conversion = convertir(argumentos);
    EXPECT_EQ(conversion.estado, caso.estado) << conversion.errores;
    // Both kinds go to errores. A warning is expected as ": Aviso: " plus the message, and an
    // error as ": " plus the message.
    const bool aviso = caso.estado == 0;
    EXPECT_THAT(conversion.errores,
                HasSubstr(std::string(aviso ? ": Aviso: " : ": ") + caso.mensaje));
    // A warning must leave the output written, and an error must leave nothing, not even a partial
    // file.
    EXPECT_EQ(std::filesystem::exists(carpeta / "salida.Gml"), aviso);
}

// The first five cases are warnings with exit 0. The layer and binary DXF errors exit 4, and the
// dwelling count given in words exits 2.
INSTANTIATE_TEST_SUITE_P(
    Casos, Mensajes,
    testing::Values(
        CasoMensaje{
            "superficie_declarada_lejana",
            {"gml", "--referencia", REFERENCIA, "--superficie-declarada", "10", "{f}", "-o", "{d}"},
            "puntos/nxy_cr.txt",
            0,
            "SUPERFICIE DE PARCELA DIFERENTE"},
        CasoMensaje{"huso_que_no_cabe",
                    {"gml", "--referencia", REFERENCIA, "{f}", "-o", "{d}"},
                    "puntos/nxy_cr.txt",
                    0,
                    "parcela 1: El punto P1"},
        CasoMensaje{"arcos_en_lados",
                    {"gml", "--referencia", REFERENCIA, "{f}", "-o", "{d}"},
                    "dxf_reales/arco_bulge.dxf",
                    0,
                    "Los arcos se han convertido en lados rectos"},
        CasoMensaje{"cabecera_saltada",
                    {"gml", "--referencia", REFERENCIA, "--formato", "X,Y,Z,C", "{f}", "-o", "{d}"},
                    "puntos/ogr_csv_x,y,z,c_cabecera.txt",
                    0,
                    "Se ha saltado 1 línea de cabecera"},
        CasoMensaje{"sin_comprobar",
                    {"gml", "--sin-comprobar", "--referencia", REFERENCIA, "{f}", "-o", "{d}"},
                    "dxf/r2000_1parcela.dxf",
                    0,
                    "se escribe sin comprobar la geometría"},
        CasoMensaje{"sin_capa",
                    {"gml", "--referencia", REFERENCIA, "{f}", "-o", "{d}"},
                    "dxf_reales/capas.dxf",
                    4,
                    "Indique con --capa la capa que se ha de leer."},
        CasoMensaje{"dxf_binario",
                    {"gml", "--referencia", REFERENCIA, "{f}", "-o", "{d}"},
                    "dxf_reales/binario.dxf",
                    4,
                    "El dibujo es un DXF binario"},
        CasoMensaje{
            "viviendas_en_letra",
            {"edificio", "--referencia", REFERENCIA, "--viviendas", "dos", "{f}", "-o", "{d}"},
            "puntos/nxy_cr.txt",
            2,
            "El número de viviendas ha de ser"}),
    [](const testing::TestParamInfo<CasoMensaje>& info) { return info.param.nombre; });

} // namespace
} // namespace trazalia::prueba
