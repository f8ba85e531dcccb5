// Every kind of failure gives its exit code and its message, and leaves no output behind.
#include "support/conversor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trazalia::prueba {
namespace {

using testing::HasSubstr;

// A reference of fourteen characters, so each case that uses it fails on something else; the case
// referencia_de_13 drops the last character and gets code 5 instead.
constexpr const char* REFERENCIA = "9872023VH5797S";

// A point file of two points: no drawing of it has a parcel to show.
constexpr const char* DOS_PUNTOS = "1 440000 4474000\r\n2 440010 4474000\r\n";

// Point files that the default layout "N X Y .." does not read.
constexpr const char* OGR_CSV = "X,Y,Z,C\r\n458271.878,4437119.502,590.25,ESQ\r\n"
                                "458280.053,4437086.812,591.25,MURO\r\n"
                                "458323.716,4437089.269,592.25,\"12\"\r\n";
// Fields split by semicolons and decimals written with a comma; read with --formato "N,X,Y" it
// gives no point, and the expected message suggests adding --coma-decimal.
constexpr const char* HOJA_DE_CALCULO = "Punto;X;Y\r\n1;441143,768;4090054,38\r\n"
                                        "2;441150,1;4090060,2\r\n3;441160,5;4090050,9\r\n";
constexpr const char* CAMBIO_DE_ESTACION =
    "P1 441143.768 4090054.38\r\nP2 441150.1 4090060.2\r\n-- cambio de estación --\r\n"
    "P3 441160.5 4090050.9\r\n";
// Small tab-separated numbers that read as well in any of four layouts, so --formato auto cannot
// pick one and lists them all.
constexpr const char* LOCALES_TABULADOS = "1\t1250.5\t2380.25\r\n2\t1262.75\t2391\r\n";

// One failing call: the arguments to run, the file to place first, the exit code expected and a
// piece of text that the error output must hold.
struct CasoFallo {
    const char* nombre;
    // sustituir replaces every "{f}" and "{d}" in each argument before the call, so one argument
    // may hold both or repeat one.
    std::vector<std::string> argumentos; // "{f}" is the copied fixture, "{d}" the test's folder
    // Never null, because the test reads its first character; an empty name leaves "{f}" as an
    // empty string.
    const char* fixture;                 // copied into the folder first; "" for none
    int estado;
    const char* mensaje;
    // Lets a case build its input from a constant in this file instead of a fixture on disk.
    const char* contenido = nullptr; // when given, the fixture's name is written with it

    // Makes gtest print a failing case by its name rather than dump the struct's bytes.
    friend void PrintTo(const CasoFallo& caso, std::ostream* salida) { *salida << caso.nombre; }
};

// One point more than a parcel holds, on a wobbly ring.
const std::string& masPuntosQueUnaParcela() {
    // Built once on first use and kept in a static, so the c_str() pointer that a CasoFallo stores
    // stays valid for the whole run. k runs from 0 to 5000, giving 5001 lines: k=0 gives "440000
    // 4474000", k=101 gives "440001 4474001", so X cycles over 100 values while Y climbs by one
    // every 100 points.
    static const std::string texto = [] {
        std::string puntos;
        for (int k = 0; k <= 5000; ++k)
            puntos +=
                std::to_string(440000 + k % 100) + " " + std::to_string(4474000 + k / 100) + "\r\n";
        return puntos;
    }();
    return texto;
}

// Takes the text by value and returns the edited copy. Each search starts again at the position
// where the last replacement began.
std::string sustituir(std::string texto, const std::string& marca, const std::string& valor) {
    for (std::size_t i = texto.find(marca); i != std::string::npos; i = texto.find(marca, i))
        texto.replace(i, marca.size(), valor);
    return texto;
}

// Each CasoFallo in the list below becomes its own test, which reads its case through GetParam().
class Fallos : public testing::TestWithParam<CasoFallo> {};

// Runs one failing call and checks four things: the exit code, a piece of the error text, a folder
// with the same files as before the call, and nothing on standard output.
TEST_P(Fallos, CodigoYMensajeSinSalida) {
    const CasoFallo& caso = GetParam();
    const CarpetaPrueba carpeta;
    // There are three ways to get the input: no fixture leaves an empty path, a case with
    // contenido writes the file from that text, and any other case copies the fixture into the
    // folder.
    const std::string copiado = *caso.fixture == '\0' ? ""
                                : caso.contenido
                                    ? carpeta.escribir(caso.fixture, caso.contenido).string()
                                    : carpeta.copiar(caso.fixture).string();
    // Taken after the input is placed, so the later comparison only catches files the converter
    // itself creates or removes.
    const auto antes = ficherosEn(carpeta.ruta());
    std::vector<std::string> argumentos;
    for (const std::string& argumento : caso.argumentos)
        argumentos.push_back(
            sustituir(sustituir(argumento, "{f}", copiado), "{d}", carpeta.ruta().string()));
    const Conversion conversion = convertir(argumentos);
    EXPECT_EQ(conversion.estado, caso.estado) << conversion.errores;
    EXPECT_THAT(conversion.errores, HasSubstr(caso.mensaje));
    // Holds even for cases that name an output path with -o, such as mas_de_300_parcelas, so a
    // failure never leaves a file half written.
    EXPECT_EQ(ficherosEn(carpeta.ruta()), antes);
    // Failures go only to the error stream; standard output stays empty.
    EXPECT_EQ(conversion.salida, "");
}

// The cases are grouped by exit code: 2 for the command line, 3 for input files that do not exist,
// 4 for input that cannot be read, 5 for data that is refused, and 7 for where the output would
// go. The last lambda names each test after nombre, so names must be unique and valid as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Casos, Fallos,
    testing::Values(
        CasoFallo{"sin_orden", {}, "", 2, "Falta la orden"},
        CasoFallo{"orden_desconocida",
                  {"convertir", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Orden desconocida: convertir"},
        CasoFallo{"opcion_desconocida",
                  {"gml", "--nada", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Opción desconocida: --nada"},
        CasoFallo{"opcion_de_otra_orden",
                  {"gml", "--todas", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "La opción --todas no se usa con la orden gml"},
        CasoFallo{"opcion_repetida",
                  {"gml", "--decimales", "2", "--decimales=3", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "La opción --decimales se ha dado dos veces"},
        CasoFallo{"sin_entrada", {"gml", "--general"}, "", 2, "Falta el fichero de entrada"},
        CasoFallo{"fecha_que_no_existe",
                  {"gml", "--fecha", "2023-02-29T10:00:00", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Valor no válido para --fecha"},
        CasoFallo{"sobre_desconocido",
                  {"gml", "--sobre", "WFS", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Valor no válido para --sobre: «WFS» (entrega o wfs)"},
        CasoFallo{"individual_y_general",
                  {"gml", "--individual", "1", "--general", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Se pide a la vez el GML individual y el general"},
        CasoFallo{"formato_desconocido",
                  {"gml", "--formato", "N;X;Y", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Valor no válido para --formato"},
        CasoFallo{"sistema_desconocido",
                  {"gml", "--sistema", "ED50 HUSO 30", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Valor no válido para --sistema: «ED50 HUSO 30» (\"ETRS89 HUSO 28\", \"ETRS89 "
                  "HUSO 29\", \"ETRS89 HUSO 30\", \"ETRS89 HUSO 31\", \"REGCAN95 HUSO 27\" o "
                  "\"REGCAN95 HUSO 28\")"},
        CasoFallo{"islas_en_edificio",
                  {"edificio", "--islas", "{f}", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Por ahora no se admiten islas en Gml de edificio"},
        CasoFallo{"tipo_desconocido", {"gml", "{d}/finca.csv"}, "", 2, "indique --tipo"},
        CasoFallo{"identificativo_prohibido",
                  {"gml", "--identificativo", "Finca/1", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "No se admite estos caracteres en el nombre identificativo: «Finca/1»"},
        CasoFallo{"fecha_de_edificio",
                  {"edificio", "--referencia", REFERENCIA, "--fecha-comienzo", "01/13/2020", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Numeración de mes incorrecto"},
        CasoFallo{"precision_de_edificio",
                  {"edificio", "--referencia", REFERENCIA, "--precision", "0.5", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "Precisión muy elevada o no adecuada"},
        CasoFallo{"entrada_ausente",
                  {"gml", "--referencia", REFERENCIA, "{d}/nada.txt"},
                  "",
                  3,
                  "El fichero no existe, vuelva a ponerlo en la carpeta de su programa"},
        CasoFallo{"nombres_ausentes",
                  {"gml", "--referencias", "{d}/nada.csv", "{f}"},
                  "puntos/nxy_cr.txt",
                  3,
                  "nada.csv: El fichero no existe"},
        CasoFallo{"sin_capa_de_parcelas",
                  {"gml", "{f}"},
                  "dxf_reales/capas.dxf",
                  4,
                  "capas.dxf: El dibujo no tiene polilíneas cerradas en la capa Parcela. Las "
                  "tienen estas capas: «PARCELAS» (2) y «0» (1).\n"},
        CasoFallo{"capa_de_islas_ausente",
                  {"gml", "--islas", "{f}", "{f}"},
                  "dxf/r2000_3parcelas.dxf",
                  4,
                  "Indique con --capa-islas la capa que se ha de leer."},
        CasoFallo{"dxf_binario",
                  {"gml", "{f}"},
                  "dxf_reales/binario.dxf",
                  4,
                  "guárdelo como DXF de texto"},
        CasoFallo{"coordenadas_locales",
                  {"gml", "{f}"},
                  "dxf_reales/coordenadas_locales.dxf",
                  4,
                  "no son UTM: por ejemplo, el punto (1250, 2380)"},
        CasoFallo{"mas_de_300_parcelas",
                  {"leer", "{f}", "-o", "{d}/no/leido.txt"},
                  "dxf/r2000_301_parcelas.dxf",
                  4,
                  "No se admiten mas de 300 parcelas"},
        CasoFallo{"viviendas_en_letra",
                  {"edificio", "--referencia", REFERENCIA, "--viviendas", "dos", "{f}"},
                  "puntos/nxy_cr.txt",
                  2,
                  "El número de viviendas ha de ser un número entero, 0 o más, o quedar vacío"},
        CasoFallo{"demasiados_puntos",
                  {"gml", "--formato", "X Y ..", "{f}"},
                  "xy_5001.txt",
                  4,
                  "Número de puntos excesivos en la parcela",
                  masPuntosQueUnaParcela().c_str()},
        CasoFallo{"formato_que_no_lee",
                  {"gml", "--referencia", REFERENCIA, "{f}"},
                  "ogr.txt",
                  4,
                  "ogr.txt: El formato «N X Y ..» no encuentra ningún punto en el fichero; su "
                  "primera línea es «X,Y,Z,C». El fichero se lee bien con el formato «X,Y,Z,C»: 3 "
                  "puntos, 1 línea de cabecera saltada. Repita con --formato \"X,Y,Z,C\" o con "
                  "--formato auto.\n",
                  OGR_CSV},
        CasoFallo{"coma_decimal_sin_decirlo",
                  {"gml", "--referencia", REFERENCIA, "--formato", "N,X,Y", "{f}"},
                  "hoja.txt",
                  4,
                  "Repita con --formato \"N,X,Y\" --coma-decimal o con --formato auto.\n",
                  HOJA_DE_CALCULO},
        CasoFallo{"linea_que_no_es_punto",
                  {"gml", "--referencia", REFERENCIA, "--formato", "auto", "{f}"},
                  "estacion.txt",
                  4,
                  "(línea 3: «-- cambio de estación --»). El fichero no se ha importado.\n",
                  CAMBIO_DE_ESTACION},
        CasoFallo{"automatico_sin_un_formato_mejor",
                  {"gml", "--referencia", REFERENCIA, "--formato", "auto", "{f}"},
                  "locales.txt",
                  4,
                  "locales.txt: El fichero se lee bien con varios formatos: «X Y ..»: 2 puntos, "
                  "campos separados por tabuladores (--formato \"X Y ..\"); «Y X ..»: 2 puntos, "
                  "campos separados por tabuladores (--formato \"Y X ..\"); «N X Y ..»: 2 "
                  "puntos, campos separados por tabuladores (--formato \"N X Y ..\"); «N Y X "
                  "..»: 2 puntos, campos separados por tabuladores (--formato \"N Y X ..\"); "
                  "indique cuál con --formato.\n",
                  LOCALES_TABULADOS},
        CasoFallo{"proyecto_que_no_lo_es",
                  {"rga", "--tipo", "RGA", "{f}", "-o", "{d}/p.Rga"},
                  "puntos/nxy_cr.txt",
                  4,
                  "no es un proyecto RGA válido"},
        CasoFallo{"sin_nombre",
                  {"gml", "{f}"},
                  "puntos/nxy_cr.txt",
                  5,
                  "Introduzca una referencia catastral o identificativo de parcela"},
        CasoFallo{"referencia_de_13",
                  {"gml", "--referencia", "9872023VH5797", "{f}"},
                  "puntos/nxy_cr.txt",
                  5,
                  "Referencia catastral con menor o mayor número de caracteres de los indicados"},
        CasoFallo{"referencias_de_proyecto",
                  {"gml", "{f}", "-o", "{d}/g.gml"},
                  "rga/proyecto_completo.Rga",
                  5,
                  "Referencia catastral con menor o mayor"},
        CasoFallo{"parcela_que_no_hay",
                  {"gml", "--individual", "4", "{f}"},
                  "dxf/r2000_3parcelas.dxf",
                  5,
                  "No hay parcela 4: el fichero de entrada tiene 3"},
        CasoFallo{"mas_nombres_que_parcelas",
                  {"gml", "--referencia", REFERENCIA, "--referencia", REFERENCIA, "{f}"},
                  "puntos/nxy_cr.txt",
                  5,
                  "no hay parcela 2: el fichero de entrada tiene 1"},
        CasoFallo{"dibujo_de_parcela_sin_3_puntos",
                  {"dxf", "--parcela", "1", "{f}"},
                  "dos_puntos.txt",
                  5,
                  "La parcela 1 tiene menos de 3 puntos",
                  DOS_PUNTOS},
        CasoFallo{"carpeta_de_salida_inexistente",
                  {"gml", "--referencia", REFERENCIA, "{f}", "-o", "{d}/no/finca.gml"},
                  "puntos/nxy_cr.txt",
                  7,
                  "Error. No existe la carpeta"},
        CasoFallo{"salida_sobre_la_entrada",
                  {"rga", "{f}"},
                  "rga/proyecto_completo.Rga",
                  7,
                  "es uno de los ficheros que lee esta orden"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A refused export leaves the file of an earlier one as it was.
TEST(SinSalidaAMedias, UnFicheroAnteriorQuedaComoEstaba) {
    const CarpetaPrueba carpeta;
    const auto puntos = carpeta.copiar("puntos/nxy_cr.txt");
    // Takes the name the export would write, nxy_cr.Gml beside the points, so the test sees
    // whether the refused call touched it.
    const auto anterior = carpeta.escribir("nxy_cr.Gml", "anterior");
    const Conversion conversion =
        convertir({"gml", "--sistema", "ETRS89 HUSO 31", "--referencia", "987", puntos.string()});
    EXPECT_EQ(conversion.estado, 5);
    EXPECT_EQ(bytesDe(anterior), "anterior");
    // The listing holds only the two files placed by the test, so no temporary file is left
    // behind.
    EXPECT_EQ(ficherosEn(carpeta.ruta()), (std::vector<std::string>{"nxy_cr.Gml", "nxy_cr.txt"}));
}

// One input that fails does not stop the others; the call ends with the first failure's code.
TEST(Lote, LasDemasEntradasSeConvierten) {
    const CarpetaPrueba carpeta;
    // The four inputs are a good file, a missing one (code 3), a drawing without the default
    // layer, and a second good file. The exit code is 3, from the first failure, even though the
    // drawing fails later.
    const Conversion conversion =
        convertir({"gml", "--referencia", REFERENCIA, fixture("puntos/nxy_cr.txt").string(),
                   (carpeta / "nada.txt").string(), fixture("dxf_reales/capas.dxf").string(),
                   fixture("puntos/nxy_cp1252.txt").string(), "-o", (carpeta / "salida").string()});
    EXPECT_EQ(conversion.estado, 3);
    // Output goes into the -o folder, which the converter creates, with one file per converted
    // input named after that input's stem.
    EXPECT_EQ(ficherosEn(carpeta / "salida"),
              (std::vector<std::string>{"nxy_cp1252.Gml", "nxy_cr.Gml"}));
    EXPECT_THAT(conversion.errores, HasSubstr("nada.txt: El fichero no existe"));
    // In a batch, the drawing's message asks for --capa, where the single-input case
    // sin_capa_de_parcelas lists the layers.
    EXPECT_THAT(conversion.errores, HasSubstr("capas.dxf: Indique con --capa la capa"));
}

// Two inputs that would write the same output: the second does not replace the first.
TEST(Lote, DosEntradasNoEscribenLaMismaSalida) {
    const CarpetaPrueba carpeta;
    const auto dibujo = carpeta.copiar("dxf/r2000_1parcela.dxf");
    // Named so that both inputs map to the same output, r2000_1parcela.Gml, with the points file
    // going second.
    const auto puntos =
        carpeta.escribir("r2000_1parcela.txt", bytesDe(fixture("puntos/nxy_cr.txt")));
    const Conversion conversion = convertir({"gml", "--identificativo", "FINCA", dibujo.string(),
                                             puntos.string(), "-o", (carpeta / "gml").string()});
    EXPECT_EQ(conversion.estado, 7);
    EXPECT_THAT(conversion.errores,
                HasSubstr("otro fichero de entrada de esta orden ya ha escrito"));
    // 373438 starts the X coordinates of nxy_cr.txt (see the tres_decimales case in gml_test.cpp),
    // so its absence shows the file still holds the drawing's parcel.
    EXPECT_EQ(bytesDe(carpeta / "gml" / "r2000_1parcela.Gml").find("373438"), std::string::npos);
}

// A copy of the converter without the templates that ship beside it.
class SinPlantillas : public testing::Test {
protected:
    void SetUp() override {
        // Only a copy of a build tree's binary lacks the templates; an installed package finds
        // them anyway.
        if (instaladoEnElSistema())
            GTEST_SKIP() << "el paquete instalado da sus plantillas a cualquier copia";
        // TRAZALIA_CLI is the path of the built program. Copying it into the test's folder leaves
        // it with no templates beside it.
        std::filesystem::copy_file(TRAZALIA_CLI, programa_);
        dibujo_ = carpeta_.copiar("dxf/r2000_3parcelas.dxf");
    }

    CarpetaPrueba carpeta_;
    // Declared after carpeta_, so carpeta_ is already built when this path is formed from it;
    // swapping the two members would read an unbuilt object.
    std::filesystem::path programa_ = carpeta_ / "trazalia-cli";
    std::filesystem::path dibujo_;
};

TEST_F(SinPlantillas, NiDibujoNiEdificioIncompletos) {
    const Conversion dibujo = convertir({"dxf", "--todas", dibujo_.string()}, programa_);
    // Code 6 reports the missing templates, for both the drawing and the building export.
    EXPECT_EQ(dibujo.estado, 6);
    EXPECT_THAT(
        dibujo.errores,
        HasSubstr("Error. No se ha encontrado el archivo Prin1dxf.Txt. Fichero incompleto"));
    const Conversion edificio = convertir(
        {"edificio", "--parcela", "1", "--referencia", REFERENCIA, dibujo_.string()}, programa_);
    EXPECT_EQ(edificio.estado, 6);
    EXPECT_THAT(edificio.errores, HasSubstr("Error. No se ha encontrado el archivo Cabezerae.Txt"));
    // Neither export leaves anything behind, not even a partial file.
    EXPECT_EQ(ficherosEn(carpeta_.ruta()),
              (std::vector<std::string>{"r2000_3parcelas.dxf", "trazalia-cli"}));
}

TEST(Ayuda, ExplicaCadaCodigoDeSalida) {
    const Conversion ayuda = convertir({"gml", "--help"});
    EXPECT_EQ(ayuda.estado, 0);
    // Each exit code from 0 to 7 must appear in the help at the start of a line indented by four
    // spaces and followed by two spaces.
    for (int codigo = 0; codigo <= 7; ++codigo)
        EXPECT_THAT(ayuda.salida, HasSubstr("\n    " + std::to_string(codigo) + "  "));
    const Conversion version = convertir({"--version"});
    // The exact version line, with nothing before or after it.
    EXPECT_EQ(version.salida, "trazalia-cli 2.22\n");
}

} // namespace
} // namespace trazalia::prueba
