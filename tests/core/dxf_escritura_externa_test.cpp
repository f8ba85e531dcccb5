// Both drawings are read back by the tools the program's users open them with: ezdxf must
// find nothing to repair, GDAL must read every ring with the program's area and every point
// where it stands, and the program's own DXF reader must get the same parcels and islands.
#include "import/lector_dxf.h"
#include "model/numeros.h"
#include "model/superficie.h"
#include "salidas/dxf/dxf_escritura.h"
#include "support/lectores_externos.h"
#include "support/parcelas_gml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace trazalia;
using namespace trazalia::prueba;
namespace fs = std::filesystem;

namespace trazalia {
// Failures show the texts rather than bytes, and coordinates with every decimal they hold.
static void PrintTo(const Punto& p, std::ostream* os) {
    *os << "{\"" << p.numero << "\", " << textoExacto(p.x) << ", " << textoExacto(p.y) << "}";
}
} // namespace trazalia

namespace {

using Conteos = std::map<std::string, int>; // "TYPE LAYER" -> entities

// An irregular ring from (x, y), numbered from 1, with the coordinates as computed: most of
// them hold more decimals than the 3 the drawing carries.
std::vector<Punto> poligono(double x, double y, double escala) {
    // Offsets of a six-vertex ring before scaling; with the fractions of the base coordinates and
    // scales such as 1.5 or 0.25, most products carry more than 3 decimals, which is what the
    // rounding checks need.
    const double forma[][2] = {{0, 0},         {41.137, -3.219}, {57.004, 22.871},
                               {38.5, 49.333}, {9.875, 44.001},  {-6.062, 19.5}};
    std::vector<Punto> puntos;
    for (const auto& [dx, dy] : forma) {
        // Numbers run from "1" to "6", taken from the count pushed so far.
        puntos.push_back({std::to_string(puntos.size() + 1), x + escala * dx, y + escala * dy});
    }
    return puntos;
}

std::vector<Punto> triangulo(double x, double y) {
    return {{"1", x, y}, {"2", x + 20.125, y + 1.5}, {"3", x + 8.333, y + 17.25}};
}

// The points as the drawing carries them: every coordinate rounded to 3 decimals.
std::vector<Punto> dibujados(std::vector<Punto> puntos) {
    for (Punto& punto : puntos) {
        // Rounding to 3 decimals gives the value a reader gets back from the written text;
        // esperarPuntos and esperarLecturaPropia compare against these values exactly.
        punto.x = redondear(punto.x, 3);
        punto.y = redondear(punto.y, 3);
    }
    return puntos;
}

// Parcel 1 (current) with two islands and two recintos; parcel 2 drawn clockwise; parcel 3
// deleted; parcel 4 with one island.
ConjuntoParcelas documento() {
    // Base coordinates in the UTM range whose fractions .125 and .375 are exact in binary; every
    // ring below is placed by offsets from them.
    const double x = 440985.125;
    const double y = 4474001.375;
    Parcela primera = parcelaLocal("A", poligono(x, y, 2));
    anadirIsla(primera, triangulo(x + 20, y + 10));
    anadirIsla(primera, poligono(x + 60, y + 40, 0.25));
    // The two recintos lie 300 and 500 m east of parcel 1's outer ring.
    anadirRecinto(primera, poligono(x + 300, y, 0.5));
    anadirRecinto(primera, triangulo(x + 500, y));
    std::vector<Punto> horario = poligono(x, y + 400, 1.5);
    // Reversed to run clockwise, then renumbered 1 to 6 so that the numbers still follow the
    // drawing order.
    std::reverse(horario.begin(), horario.end());
    for (std::size_t i = 0; i < horario.size(); ++i) {
        horario[i].numero = std::to_string(i + 1);
    }
    // A deleted parcel with no points: it must draw nothing, and anillosExteriores skips it.
    Parcela eliminada;
    eliminada.identificativo = PARCELA_ELIMINADA;
    Parcela cuarta = parcelaLocal("D", poligono(x + 800, y, 1));
    anadirIsla(cuarta, triangulo(x + 810, y + 5));
    // The trailing 1 makes parcel 1 current: it is the parcel dxfParcela draws, and the one whose
    // area the labelled test computes.
    return conjuntoDe({primera, parcelaLocal("B", horario), eliminada, cuarta}, 1);
}

// Every ring of the parcels in the order the drawing holds them: outer ring, then recintos.
std::vector<std::vector<Punto>> anillosExteriores(const ConjuntoParcelas& conjunto, int desde,
                                                  int hasta) {
    std::vector<std::vector<Punto>> anillos;
    for (int p = desde; p <= hasta; ++p) {
        const Parcela& parcela = conjunto.parcela(p);
        // Only non-empty outer rings count, matching the writer, which leaves out rings without
        // points.
        if (!parcela.puntos.empty()) {
            anillos.push_back(parcela.puntos);
        }
        for (const Recinto& recinto : parcela.recintos) {
            anillos.push_back(recinto.puntos);
        }
    }
    return anillos;
}

std::vector<std::vector<Punto>> islas(const ConjuntoParcelas& conjunto, int desde, int hasta) {
    std::vector<std::vector<Punto>> anillos;
    for (int p = desde; p <= hasta; ++p) {
        const Parcela& parcela = conjunto.parcela(p);
        for (const Isla& isla : parcela.islas) {
            // Isla ranges are 1-based and inclusive into puntosIslas: inicio 4 and fin 6 take
            // elements 3 to 5, that is, three points.
            anillos.emplace_back(parcela.puntosIslas.begin() + static_cast<int>(isla.inicio) - 1,
                                 parcela.puntosIslas.begin() + static_cast<int>(isla.fin));
        }
    }
    return anillos;
}

int puntosDe(const std::vector<std::vector<Punto>>& anillos) {
    int total = 0;
    for (const auto& anillo : anillos) {
        total += static_cast<int>(anillo.size());
    }
    return total;
}

double area(const std::vector<Punto>& anillo) {
    // The sign of sumaAnillo follows the ring's direction and its magnitude is the area, so the
    // clockwise parcel 2 counts like the others.
    return std::abs(sumaAnillo(anillo.data(), anillo.size(), false));
}

// The points drawn as POINT entities, in the order of the drawing.
std::vector<Punto> puntosEnOrden(const std::vector<std::vector<Punto>>& exteriores,
                                 const std::vector<std::vector<Punto>>& interiores) {
    std::vector<Punto> puntos;
    // Outer rings and recintos first, then islands: the order the POINT entities of the whole
    // drawing follow.
    for (const auto* grupo : {&exteriores, &interiores}) {
        for (const auto& anillo : *grupo) {
            puntos.insert(puntos.end(), anillo.begin(), anillo.end());
        }
    }
    return puntos;
}

// Python script run by leerConEzdxf: its first output line is the audit summary, followed by one
// line per entity type and layer with its count, sorted so that the output does not depend on the
// order of the drawing.
const char* const GUION_EZDXF = R"(import sys, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditoria = doc.audit()
print('errores', len(auditoria.errors), 'arreglos', len(auditoria.fixes))
for e in auditoria.errors + auditoria.fixes:
    print('aviso', e.code, e.message)
cuenta = collections.Counter(e.dxftype() + ' ' + e.dxf.layer for e in doc.modelspace())
for clave, n in sorted(cuenta.items()):
    print(clave, n)
)";

struct LecturaEzdxf {
    std::string auditoria;
    Conteos conteos;
};

LecturaEzdxf leerConEzdxf(const fs::path& fichero) {
    // A non-zero exit fails the test and shows the output, so an absent ezdxf module shows up
    // here.
    const Ejecucion ezdxf = ejecutar("/usr/bin/python3 -c " + entreComillas(GUION_EZDXF) + " " +
                                     entreComillas(fichero));
    EXPECT_EQ(ezdxf.estado, 0) << ezdxf.salida;
    LecturaEzdxf lectura;
    std::istringstream lineas(ezdxf.salida);
    // The first line is the audit summary, which the tests compare whole.
    std::getline(lineas, lectura.auditoria);
    // Each following line is read as type, layer and count; the count goes into the map under
    // "TYPE LAYER", the same keys the tests build.
    for (std::string tipo, capa; lineas >> tipo >> capa;) {
        lineas >> lectura.conteos[tipo + " " + capa];
    }
    return lectura;
}

struct Anillo {
    std::string capa;
    double area = 0;
};

// ogrinfo's answer to a query on the drawing's one layer, which must carry no error.
std::string consultarGdal(const fs::path& fichero, const std::string& sql) {
    // -ro opens the drawing read-only, and -q leaves out the summary lines, so only the features
    // of the query are printed.
    const Ejecucion ogrinfo =
        ejecutar("ogrinfo -ro -q -sql " + entreComillas(sql) + " " + entreComillas(fichero));
    EXPECT_EQ(ogrinfo.estado, 0) << ogrinfo.salida;
    // A zero exit is not enough: GDAL can print ERROR lines for entities it could not build and
    // still finish.
    EXPECT_EQ(ogrinfo.salida.find("ERROR"), std::string::npos) << ogrinfo.salida;
    return ogrinfo.salida;
}

// GDAL reads a closed LWPOLYLINE as a closed line string, whose area it computes as a ring's.
std::vector<Anillo> anillosSegunGdal(const fs::path& fichero) {
    // Only the two ring layers are selected, one feature per LWPOLYLINE, each with the area GDAL
    // computes for it.
    std::istringstream lineas(consultarGdal(
        fichero, "SELECT Layer, OGR_GEOM_AREA FROM entities WHERE Layer IN ('PARCELA', 'ISLA')"));
    std::vector<Anillo> anillos;
    const std::string capa = "  Layer (String) = ";
    const std::string area = "  OGR_GEOM_AREA (Real) = ";
    for (std::string linea; std::getline(lineas, linea);) {
        // rfind at 0 tests that the line starts with the prefix; a Layer line opens a new ring and
        // the area line after it fills that ring, while an area line before any Layer line is
        // dropped.
        if (linea.rfind(capa, 0) == 0) {
            anillos.push_back({linea.substr(capa.size())});
        } else if (linea.rfind(area, 0) == 0 && !anillos.empty()) {
            anillos.back().area = std::stod(linea.substr(area.size()));
        }
    }
    return anillos;
}

struct Posicion {
    double x = 0;
    double y = 0;
};

std::vector<Posicion> puntosSegunGdal(const fs::path& fichero) {
    std::istringstream lineas(
        consultarGdal(fichero, "SELECT Layer FROM entities WHERE Layer = 'PUNTOS'"));
    std::vector<Posicion> puntos;
    // Each feature's geometry line gives x and y; z is left unread.
    const std::string marca = "  POINT Z (";
    for (std::string linea; std::getline(lineas, linea);) {
        if (linea.rfind(marca, 0) == 0) {
            std::istringstream coordenadas(linea.substr(marca.size()));
            Posicion posicion;
            coordenadas >> posicion.x >> posicion.y;
            puntos.push_back(posicion);
        }
    }
    return puntos;
}

void esperarAnillos(const fs::path& fichero, const std::vector<std::vector<Punto>>& exteriores,
                    const std::vector<std::vector<Punto>>& interiores) {
    std::vector<Anillo> esperados;
    for (const auto& anillo : exteriores) {
        // Expected rings in the drawing's order: PARCELA rings first, then ISLA rings.
        esperados.push_back({"PARCELA", area(anillo)});
    }
    for (const auto& anillo : interiores) {
        esperados.push_back({"ISLA", area(anillo)});
    }
    const std::vector<Anillo> leidos = anillosSegunGdal(fichero);
    ASSERT_EQ(leidos.size(), esperados.size()) << fichero;
    for (std::size_t i = 0; i < leidos.size(); ++i) {
        EXPECT_EQ(leidos[i].capa, esperados[i].capa) << "ring " << i + 1;
        // Rounding each vertex to 3 decimals moves the area slightly, so GDAL's figure from the
        // written ring may differ by 0.01 m2 from the area of the unrounded ring.
        EXPECT_NEAR(leidos[i].area, esperados[i].area, 0.01) << "ring " << i + 1;
    }
}

void esperarPuntos(const fs::path& fichero, const std::vector<Punto>& puntos) {
    const std::vector<Posicion> leidos = puntosSegunGdal(fichero);
    const std::vector<Punto> esperados = dibujados(puntos);
    ASSERT_EQ(leidos.size(), esperados.size()) << fichero;
    for (std::size_t i = 0; i < leidos.size(); ++i) {
        // Exact comparison: the written text must parse back to the very double that rounding to 3
        // decimals gives.
        EXPECT_EQ(leidos[i].x, esperados[i].x) << "point " << i + 1;
        EXPECT_EQ(leidos[i].y, esperados[i].y) << "point " << i + 1;
    }
}

// The island points as the island reader numbers them: by their place in puntosIslas.
std::vector<Punto> numeradosPorPosicion(const std::vector<std::vector<Punto>>& anillos) {
    // Outer rings are passed empty so that only the islands are taken, renumbered from 1 across
    // all islands.
    std::vector<Punto> puntos = puntosEnOrden(anillos, {});
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        puntos[i].numero = std::to_string(i + 1);
    }
    return puntos;
}

// Every outer ring and recinto comes back as a parcel of its own, and every island as an
// island of the last parcel read, with the coordinates the drawing carries.
void esperarLecturaPropia(const fs::path& fichero,
                          const std::vector<std::vector<Punto>>& exteriores,
                          const std::vector<std::vector<Punto>>& interiores) {
    ConjuntoParcelas leido;
    const ResultadoParcelasDxf parcelas = leerDxfParcelas(leido, fichero, false);
    EXPECT_TRUE(parcelas.leido);
    // No warning at all: anything the reader had to turn into sides or skip would show up here.
    EXPECT_TRUE(parcelas.avisos.empty());
    ASSERT_EQ(leido.numParcelas(), static_cast<int>(exteriores.size()));
    for (int p = 1; p <= leido.numParcelas(); ++p) {
        // Each parcel read must match its ring, numbers included, with every coordinate rounded as
        // it was written.
        EXPECT_EQ(leido.parcela(p).puntos, dibujados(exteriores[static_cast<std::size_t>(p - 1)]))
            << "parcel " << p;
    }
    const ResultadoLectura islasLeidas = leerDxfIslas(leido, fichero);
    EXPECT_TRUE(islasLeidas.leido);
    EXPECT_TRUE(islasLeidas.avisos.empty());
    EXPECT_EQ(leido.actual().islas.size(), interiores.size());
    // The island reader numbers points by their place, so the expected list is renumbered before
    // rounding.
    EXPECT_EQ(leido.actual().puntosIslas, dibujados(numeradosPorPosicion(interiores)));
}

class DxfEscrituraExterna : public testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name keep apart the folders of repeated or parallel runs;
        // remove_all then clears whatever an aborted run left behind.
        carpeta_ = fs::temp_directory_path() /
                   ("trazalia-dxf-externa-" +
                    std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        // Templates come from the shipped folder; the origin file obra.Rga, in carpeta_, names the
        // output, and carpeta_ is also the program folder.
        destino_ = DestinoDxf{plantillas_, (carpeta_ / "obra.Rga").string(), carpeta_};
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    fs::path escrito(const ResultadoDxf& resultado) {
        EXPECT_TRUE(resultado.hecho);
        // More than one warning would mean a template was reported absent.
        EXPECT_EQ(resultado.avisos.size(), 1u); // the closing message alone: no template missing
        return fs::path(resultado.ruta);
    }

    // The shipped template folder, so that the drawings carry the real header and end sections
    // that the audit checks.
    const std::vector<fs::path> plantillas_ = {TRAZALIA_SHIPPED};
    fs::path carpeta_;
    DestinoDxf destino_;
};

TEST_F(DxfEscrituraExterna, EveryParcelIslandAndPointOfTheWholeDrawing) {
    const ConjuntoParcelas conjunto = documento();
    // Writes every parcel of the set; escrito checks that the write succeeded and returns the
    // path.
    const fs::path fichero = escrito(dxfTodas(conjunto, destino_));
    const auto exteriores = anillosExteriores(conjunto, 1, conjunto.numParcelas());
    const auto interiores = islas(conjunto, 1, conjunto.numParcelas());

    const LecturaEzdxf ezdxf = leerConEzdxf(fichero);
    // ezdxf must report no errors and make no fixes.
    EXPECT_EQ(ezdxf.auditoria, "errores 0 arreglos 0");
    // One LWPOLYLINE per ring and one POINT per vertex, with no TEXT; any other type or layer
    // would break the map equality.
    EXPECT_EQ(ezdxf.conteos,
              (Conteos{{"LWPOLYLINE ISLA", static_cast<int>(interiores.size())},
                       {"LWPOLYLINE PARCELA", static_cast<int>(exteriores.size())},
                       {"POINT PUNTOS", puntosDe(exteriores) + puntosDe(interiores)}}));

    esperarAnillos(fichero, exteriores, interiores);
    esperarPuntos(fichero, puntosEnOrden(exteriores, interiores));
    esperarLecturaPropia(fichero, exteriores, interiores);
}

TEST_F(DxfEscrituraExterna, TheLabelledParcelWithItsRecintosAndIslands) {
    ConjuntoParcelas conjunto = documento();
    // Label height 1.5, for the current parcel, parcel 1.
    const fs::path fichero = escrito(dxfParcela(conjunto, 1.5, destino_));
    const auto exteriores = anillosExteriores(conjunto, 1, 1);
    const auto interiores = islas(conjunto, 1, 1);
    // Each point gets one POINT and one NPUNTOS label, hence the equal counts.
    const int puntos = puntosDe(exteriores) + puntosDe(interiores);

    const LecturaEzdxf ezdxf = leerConEzdxf(fichero);
    EXPECT_EQ(ezdxf.auditoria, "errores 0 arreglos 0");
    EXPECT_EQ(ezdxf.conteos, (Conteos{{"LWPOLYLINE ISLA", static_cast<int>(interiores.size())},
                                      {"LWPOLYLINE PARCELA", static_cast<int>(exteriores.size())},
                                      {"POINT PUNTOS", puntos},
                                      {"TEXT NPUNTOS", puntos}}));

    esperarAnillos(fichero, exteriores, interiores);
    // The parcel's area as the window shows it: its rings less its islands.
    calcularSuperficie(conjunto, false);
    double neta = 0;
    for (const Anillo& anillo : anillosSegunGdal(fichero)) {
        // Islands are subtracted from the sum of the outer ring and the recintos.
        neta += anillo.capa == "PARCELA" ? anillo.area : -anillo.area;
    }
    EXPECT_NEAR(neta, conjunto.actual().superficie, 0.01);

    esperarPuntos(fichero, puntosEnOrden(exteriores, interiores));
    esperarLecturaPropia(fichero, exteriores, interiores);
}

} // namespace
