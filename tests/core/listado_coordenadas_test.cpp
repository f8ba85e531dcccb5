/*
 * Tests the printed coordinate listing: number formatting with thousands separators, centring of
 * heading lines, PaginacionImpresa placing text at character columns and twip heights over pages,
 * and componerListado laying out a parcel's rings, recintos, islands and area. Helpers build
 * parcels with exact three-decimal coordinates, run the listing for the current parcel of a fresh
 * ConjuntoParcelas, and turn each printed line back into a padded string. Expected rows are built
 * with the same helpers, so whole rows compare at once.
 */
#include "salidas/listado/listado_coordenadas.h"

#include "model/texto_columnas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace trazalia {

// gtest calls this to print TextoColocado values in failure messages.
void PrintTo(const TextoColocado& texto, std::ostream* salida) {
    *salida << '{' << texto.columna << ", \"" << texto.texto << '"'
            << (texto.subrayado ? ", subrayado}" : "}");
}

namespace {

// The expected results show "." as the thousands separator, "," as the decimal mark and "-" as the
// minus sign.
const SeparadoresNumero ES_ES{".", ",", "-"};

// A zero integer part prints nothing before the decimal mark (",50"), and with no decimals a value
// under one prints as "". Halves go to even: 1234.5 gives 1.234, 1235.5 gives 1.236, and
// 4470001.375 gives ,38. The default separators give "1,234.50".
TEST(FormatoMiles, PatronesDelListadoConLosSeparadoresDados) {
    const struct {
        double valor;
        int decimales;
        const char* esperado;
    } casos[] = {
        {440985.0125, 3, "440.985,012"},
        {4470001.375, 2, "4.470.001,38"},
        {1234567.891, 2, "1.234.567,89"},
        {999.999, 2, "1.000,00"},
        {12, 2, "12,00"},
        {0.5, 2, ",50"},
        {0.004, 2, ",00"},
        {-1234.567, 2, "-1.234,57"},
        {1234.5, 0, "1.234"},
        {1235.5, 0, "1.236"},
        {999, 0, "999"},
        {1000, 0, "1.000"},
        {0.4, 0, ""},
        {0, 0, ""},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(formatoMiles(caso.valor, caso.decimales, ES_ES), caso.esperado)
            << caso.valor << " con " << caso.decimales << " decimales";
    }
    EXPECT_EQ(formatoMiles(1234.5, 2, SeparadoresNumero{}), "1,234.50");
}

TEST(ColumnaCentrada, ReglaDeCentradoConMitadesAPar) {
    const struct {
        const char* texto;
        bool contarBlancos;
        int esperada;
    } casos[] = {
        {"LISTADO DE COORDENADAS UTM ETRS89 HUSO 30", false, 38},
        {"DE LOS PUNTOS PERIMETRALES CONSECUTIVOS", false, 39},
        {"DE LA PARCELA Nº 9872023VH5797S", true, 48},
        // a = 5, 14 characters: 59.5 goes up to the even 60; 24 characters: 52.5 down to 52.
        {"A B C D EFGHIJ", true, 60},
        {"A B C D EFGHIJKLMNOPQRST", true, 52},
        {"A B C D EFGHIJKLMNOPQRST", false, 50},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(columnaCentrada(caso.texto, caso.contarBlancos), caso.esperada) << caso.texto;
    }
}

TEST(PaginacionImpresa, TabulaPorColumnasYPasaDeLineaCuandoYaLaRebasa) {
    // Lines are 240 twips high on a 16000-twip page.
    PaginacionImpresa paginacion(240, 16000);
    paginacion.tab(10);
    paginacion.escribir("Nº 12");
    paginacion.tab(15); // the text ends in column 14: the position is 15 already
    paginacion.subrayar(true);
    paginacion.escribir("X");
    // A tab to a column before the current position starts a new line at column 1, and underlining
    // stays on.
    paginacion.tab(0);
    paginacion.escribir("Y");
    ASSERT_EQ(paginacion.paginas().size(), 1u);
    const auto& lineas = paginacion.paginas()[0].lineas;
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].y, 0);
    EXPECT_EQ(lineas[0].textos,
              (std::vector<TextoColocado>{{10, "Nº 12", false}, {15, "X", true}}));
    EXPECT_EQ(lineas[1].y, 240);
    EXPECT_EQ(lineas[1].textos, (std::vector<TextoColocado>{{1, "Y", true}}));
}

// Empty lines only move y down, 2 × 240 = 480, and bajar(5) adds 5 more. "c" would start at 965
// and end at 1205, past the 1000-twip page, so it opens page 2 at y 0. nuevaPagina adds a page
// even when nothing is written on it.
TEST(PaginacionImpresa, LineasVaciasSoloBajanYElTextoQueNoCabeVaAUnaPaginaNueva) {
    PaginacionImpresa paginacion(240, 1000);
    paginacion.finLinea();
    paginacion.finLinea();
    paginacion.bajar(5);
    paginacion.tab(3);
    paginacion.escribir("a"); // 485..725
    paginacion.finLinea();
    paginacion.escribir("b"); // 725..965
    paginacion.finLinea();
    paginacion.tab(7);
    paginacion.escribir("c"); // would end at 1205: top of page 2
    ASSERT_EQ(paginacion.paginas().size(), 2u);
    EXPECT_EQ(paginacion.paginas()[0].lineas.size(), 2u);
    EXPECT_EQ(paginacion.paginas()[0].lineas[1].y, 725);
    EXPECT_EQ(paginacion.paginas()[1].lineas[0], (LineaImpresa{0, {{7, "c", false}}}));
    paginacion.nuevaPagina();
    EXPECT_EQ(paginacion.posicionY(), 0);
    EXPECT_EQ(paginacion.paginas().size(), 3u);
}

// The parcel's own ring: labels 1..n, X and Y with three decimals.
std::vector<Punto> anillo(int cantidad, int primero = 1) {
    std::vector<Punto> puntos;
    for (int k = primero; k < primero + cantidad; ++k) {
        // The fractions .125 and .375 are exact in binary, so three decimals print exactly as
        // ",125" and ",375".
        puntos.push_back({std::to_string(k), 440000.125 + k, 4470000.375 + k});
    }
    return puntos;
}

ContenidoListado contenido() {
    ContenidoListado c;
    c.sistemaReferencia = "ETRS89 HUSO 30";
    c.referenciaParcela = "9872023VH5797S";
    c.decimales = 3;
    c.separadores = ES_ES;
    return c;
}

constexpr double ALTURA = 240;
const MedidasPagina MEDIDAS{ALTURA, 16000};

std::vector<PaginaImpresa> listar(const Parcela& parcela,
                                  const ContenidoListado& datos = contenido(),
                                  const MedidasPagina& medidas = MEDIDAS) {
    // The listing is built from the set's current parcel, so each test puts its parcel there.
    ConjuntoParcelas conjunto;
    conjunto.actual() = parcela;
    return componerListado(conjunto, datos, medidas);
}

Parcela parcelaDe(int puntos) {
    Parcela parcela;
    parcela.puntos = anillo(puntos);
    // An area of 1234.5 checks half-to-even rounding (1.234) and two decimals (1.234,50).
    parcela.superficie = 1234.5;
    return parcela;
}

// The line as a text, each item at its column.
std::string comoTexto(const LineaImpresa& linea) {
    // Columns are 1-based. Blanks pad up to each item's column, and an item whose column is not
    // past the current position is appended with no gap.
    std::string texto;
    int columna = 1;
    for (const TextoColocado& t : linea.textos) {
        if (t.columna > columna) {
            texto.append(static_cast<std::size_t>(t.columna - columna), ' ');
            columna = t.columna;
        }
        texto += t.texto;
        columna += anchoTexto(t.texto);
    }
    return texto;
}

std::string fila(int finEtiqueta, int k, int columnaX, int columnaY) {
    LineaImpresa linea;
    const std::string etiqueta = std::to_string(k);
    // The label ends one column before finEtiqueta. For k = 7, X is "440007" with a point inserted
    // after three digits, giving "440.007,125". Y goes from "4470007" to "4470.007" and then to
    // "4.470.007", giving "4.470.007,375".
    linea.textos = {{finEtiqueta - static_cast<int>(etiqueta.size()), etiqueta},
                    {columnaX, std::to_string(440000 + k).insert(3, ".") + ",125"},
                    {columnaY, std::to_string(4470000 + k).insert(4, ".").insert(1, ".") + ",375"}};
    return comoTexto(linea);
}

std::string filaUnaColumna(int k) {
    // In one column, labels end at column 49, X starts at 57 and Y at 75.
    return fila(50, k, 57, 75);
}

std::string filaDosColumnas(int izquierda, int derecha) {
    const std::string parteDerecha = fila(75, derecha, 82, 100);
    // The right half is rendered alone, and everything up to the length of the left half's text is
    // cut from it. Only blanks lie there, because the left half's Y ends before the right label
    // begins.
    return fila(20, izquierda, 27, 45) + parteDerecha.substr(fila(20, izquierda, 27, 45).size());
}

// The point rows: label, X and Y, not underlined as the column titles are.
std::vector<const LineaImpresa*> filasDe(const PaginaImpresa& pagina) {
    std::vector<const LineaImpresa*> filas;
    for (const LineaImpresa& linea : pagina.lineas) {
        // Heading lines carry a single text, and column titles are underlined, so neither is taken
        // as a row.
        if (linea.textos.size() >= 3 && !linea.textos.front().subrayado)
            filas.push_back(&linea);
    }
    return filas;
}

TEST(ListadoCoordenadas, CabeceraYFilasDeUnaColumna) {
    const auto paginas = listar(parcelaDe(12));
    ASSERT_EQ(paginas.size(), 1u);
    const auto& lineas = paginas[0].lineas;
    const struct {
        double y;
        std::vector<TextoColocado> textos;
    } cabecera[] = {
        {3 * ALTURA, {{38, "LISTADO DE COORDENADAS UTM ETRS89 HUSO 30", true}}},
        {4 * ALTURA, {{39, "DE LOS PUNTOS PERIMETRALES CONSECUTIVOS", true}}},
        {5 * ALTURA, {{48, "DE LA PARCELA Nº 9872023VH5797S", true}}},
        {7 * ALTURA, {{45, "PUNTO", true}, {57, "COORD. X", true}, {76, "COORD. Y", true}}},
    };
    // Four heading lines, 12 rows and the area line. Rows start at 8 × 240 = 1920 and step 241
    // twips, one more than the line height.
    ASSERT_EQ(lineas.size(), 4u + 12u + 1u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lineas[i].y, cabecera[i].y) << i;
        EXPECT_EQ(lineas[i].textos, cabecera[i].textos) << i;
    }
    for (int k = 1; k <= 12; ++k) {
        const LineaImpresa& linea = lineas[3 + static_cast<std::size_t>(k)];
        EXPECT_EQ(comoTexto(linea), filaUnaColumna(k)) << k;
        EXPECT_EQ(linea.y, 8 * ALTURA + (k - 1) * (ALTURA + 1)) << k;
        EXPECT_FALSE(linea.textos.front().subrayado);
    }
}

TEST(ListadoCoordenadas, EtiquetasDeUnoACincoCaracteresAcabanEnLaMismaColumna) {
    for (const std::string etiqueta : {"7", "12", "123", "1234", "A1234"}) {
        // Labels are right-aligned to column 49 in one column and to column 19 in two; in the
        // right half they end at column 74. With 61 points, row 30 pairs point 30 with the last
        // point, 61.
        for (const int puntos : {3, 61}) {
            Parcela parcela = parcelaDe(puntos);
            parcela.puntos[0].numero = etiqueta;
            parcela.puntos.back().numero = etiqueta;
            const auto paginas = listar(parcela);
            const auto filas = filasDe(paginas[0]);
            const auto& izquierda = filas.front()->textos.front();
            EXPECT_EQ(izquierda.columna + anchoTexto(etiqueta) - 1, puntos > 60 ? 19 : 49)
                << etiqueta;
            if (puntos > 60) {
                const auto& derecha = filas[29]->textos[3];
                EXPECT_EQ(derecha.texto, etiqueta);
                EXPECT_EQ(derecha.columna + anchoTexto(etiqueta) - 1, 74);
            }
        }
    }
}

TEST(ListadoCoordenadas, DosDecimalesConMitadesAPar) {
    ContenidoListado datos = contenido();
    datos.decimales = 2;
    const auto paginas = listar(parcelaDe(1), datos);
    const auto filas = filasDe(paginas[0]);
    ASSERT_EQ(filas.size(), 1u);
    // At two decimals, 440001.125 gives ,12 and 4470001.375 gives ,38, both by half to even.
    EXPECT_EQ(filas[0]->textos[1].texto, "440.001,12");
    EXPECT_EQ(filas[0]->textos[2].texto, "4.470.001,38");
}

TEST(ListadoCoordenadas, SesentaPuntosEnUnaColumnaYSesentaYUnoEnDos) {
    const MedidasPagina holgadas{200, 16000};
    // With 200-twip lines all rows fit on one page, so only the point count decides the layout.
    const auto sesenta = listar(parcelaDe(60), contenido(), holgadas);
    ASSERT_EQ(sesenta.size(), 1u);
    EXPECT_EQ(filasDe(sesenta[0]).size(), 60u);
    EXPECT_EQ(comoTexto(*filasDe(sesenta[0]).back()), filaUnaColumna(60));

    const auto sesentaYUno = listar(parcelaDe(61), contenido(), holgadas);
    ASSERT_EQ(sesentaYUno.size(), 1u);
    const auto& lineas = sesentaYUno[0].lineas;
    // In two columns, the first two heading lines merge into one line at 4 × 200, starting at
    // column 12.
    EXPECT_EQ(lineas[0].y, 4 * 200);
    EXPECT_EQ(comoTexto(lineas[0]), std::string(11, ' ') +
                                        "LISTADO DE COORDENADAS UTM ETRS89 HUSO 30 DE LOS "
                                        "PUNTOS PERIMETRALES CONSECUTIVOS");
    EXPECT_EQ(lineas[1].textos.front().columna, 48);
    EXPECT_EQ(comoTexto(lineas[2]), std::string(14, ' ') + "PUNTO       COORD. X" +
                                        std::string(11, ' ') + "COORD. Y" + std::string(16, ' ') +
                                        "PUNTO       COORD. X" + std::string(11, ' ') + "COORD. Y");
    const auto filas = filasDe(sesentaYUno[0]);
    // With 61 points, the left half holds points 1 to 31 and the right half holds 32 to 61. Row i
    // pairs point i with point i + 31, and row 31 stands alone.
    ASSERT_EQ(filas.size(), 31u);
    EXPECT_EQ(comoTexto(*filas[0]), filaDosColumnas(1, 32));
    EXPECT_EQ(comoTexto(*filas[29]), filaDosColumnas(30, 61));
    EXPECT_EQ(comoTexto(*filas[30]), fila(20, 31, 27, 45));
}

// After the last row comes one empty line and the area, also when an odd count leaves the
// last row open.
TEST(ListadoCoordenadas, SuperficieTrasUnaLineaVaciaEnCadaDisposicion) {
    for (const int puntos : {60, 61, 62}) {
        const auto paginas = listar(parcelaDe(puntos), contenido(), {200, 16000});
        const auto& ultima = paginas.back().lineas;
        const LineaImpresa& superficie = ultima.back();
        const LineaImpresa& filaFinal = ultima[ultima.size() - 2];
        // Two line heights plus the one-twip step: 2 × 200 + 1.
        EXPECT_EQ(superficie.y - filaFinal.y, 2 * 200 + 1) << puntos;
        EXPECT_EQ(superficie.textos.front().columna, puntos > 60 ? 18 : 48) << puntos;
    }
}

TEST(ListadoCoordenadas, LineaDeSuperficieSegunLaFijadaYElRedondeo) {
    const struct {
        float fijada;
        bool redondeoEntero;
        const char* esperada; // nullptr: no line
    } casos[] = {
        {0, true, "Superficie de la parcela = 1.234 m2"},
        {0, false, "Superficie de la parcela = 1.234,50 m2"},
        {2000.75f, true, "Superficie de la parcela = 2.001 m2"},
        {2000.75f, false, "Superficie de la parcela = 2.001 m2"},
        {-3, true, nullptr},
    };
    // A fixed area above zero replaces the computed one and always prints as a whole number:
    // 2000.75 gives 2.001. The computed 1234.5 prints as 1.234 or 1.234,50. A negative fixed area
    // leaves no area line, so the last line is the last row.
    for (const auto& caso : casos) {
        Parcela parcela = parcelaDe(3);
        parcela.superficieFijada = caso.fijada;
        ContenidoListado datos = contenido();
        datos.redondeoEntero = caso.redondeoEntero;
        const LineaImpresa ultima = listar(parcela, datos)[0].lineas.back();
        if (caso.esperada) {
            EXPECT_EQ(ultima.textos, (std::vector<TextoColocado>{{48, caso.esperada, false}}))
                << caso.fijada;
        } else {
            EXPECT_EQ(comoTexto(ultima), filaUnaColumna(3)) << caso.fijada;
        }
    }
}

TEST(ListadoCoordenadas, ExtraCabeceraCentradaContandoBlancos) {
    ContenidoListado datos = contenido();
    datos.textoCabecera = "A B C D EFGHIJ";
    const auto lineas = listar(parcelaDe(3), datos)[0].lineas;
    EXPECT_EQ(lineas[3].y, 6 * ALTURA);
    EXPECT_EQ(lineas[3].textos, (std::vector<TextoColocado>{{60, "A B C D EFGHIJ", true}}));
    EXPECT_EQ(lineas[4].y, 8 * ALTURA);
}

// Rows start a new page under the heading once the line lies below 15500 twips: with 240-twip
// lines the first row is at 1920 and row 57 at 15416, so row 58 opens page 2.
TEST(ListadoCoordenadas, AnilloLargoSigueEnPaginaNuevaBajoSuCabecera) {
    const auto una = listar(parcelaDe(60));
    ASSERT_EQ(una.size(), 2u);
    EXPECT_EQ(filasDe(una[0]).size(), 57u);
    // 1920 + 56 × 241 = 15416. Row 58 would lie at 15657, past 15500.
    EXPECT_EQ(filasDe(una[0]).back()->y, 15416);
    EXPECT_EQ(una[1].lineas[0].textos.front().texto, "LISTADO DE COORDENADAS UTM ETRS89 HUSO 30");
    EXPECT_EQ(una[1].lineas[0].y, 3 * ALTURA);
    EXPECT_EQ(comoTexto(*filasDe(una[1]).front()), filaUnaColumna(58));
    EXPECT_EQ(filasDe(una[1]).front()->y, 8 * ALTURA);

    const auto dos = listar(parcelaDe(200));
    ASSERT_EQ(dos.size(), 2u);
    EXPECT_EQ(filasDe(dos[0]).size(), 57u);
    // Each page carries both halves of the 200 points: page 1 pairs 1..57 with 101..157, and page
    // 2 pairs 58..100 with 158..200 under the merged heading at column 12.
    EXPECT_EQ(dos[1].lineas[0].textos.front().columna, 12);
    EXPECT_EQ(comoTexto(*filasDe(dos[1]).front()), filaDosColumnas(58, 158));
    EXPECT_EQ(comoTexto(*filasDe(dos[1]).back()), filaDosColumnas(100, 200));
}

// A point of the right half is listed whatever its coordinates: a local system may have
// negative ones.
TEST(ListadoCoordenadas, MitadDerechaConCoordenadasNegativas) {
    Parcela parcela = parcelaDe(61);
    // Index 31 is point 32, the first of the right half. X prints as "-5,500", and a zero Y prints
    // as ",000".
    parcela.puntos[31] = {"32", -5.5, 0};
    const auto paginas = listar(parcela);
    const auto filas = filasDe(paginas[0]);
    EXPECT_EQ(filas[0]->textos.size(), 6u);
    EXPECT_EQ(filas[0]->textos[4].texto, "-5,500");
    EXPECT_EQ(filas[0]->textos[5].texto, ",000");
}

TEST(ListadoCoordenadas, CadaRecintoEnPaginaNuevaConSuNumero) {
    Parcela parcela = parcelaDe(12);
    // The main ring is listed as recinto 1, and each entry of recintos goes on its own page with
    // the next number.
    parcela.tieneRecintos = VERDADERO;
    parcela.recintos = {{anillo(5, 101)}, {anillo(61, 201)}};
    const auto paginas = listar(parcela);
    ASSERT_EQ(paginas.size(), 3u);
    const std::pair<std::size_t, const char*> recintos[] = {
        {3, "RECINTO Nº  1"}, {3, "RECINTO Nº  2"}, {2, "RECINTO Nº  3"}};
    for (std::size_t p = 0; p < 3; ++p) {
        const LineaImpresa& linea = paginas[p].lineas[recintos[p].first];
        EXPECT_EQ(linea.textos, (std::vector<TextoColocado>{{62, recintos[p].second, true}})) << p;
    }
    EXPECT_EQ(comoTexto(*filasDe(paginas[0]).front()), filaUnaColumna(1));
    EXPECT_EQ(filasDe(paginas[1]).size(), 5u);
    EXPECT_EQ(comoTexto(*filasDe(paginas[1]).front()), filaUnaColumna(101));
    EXPECT_EQ(comoTexto(*filasDe(paginas[2]).front()), filaDosColumnas(201, 232));
    // The area follows the last recinto's layout.
    EXPECT_EQ(paginas[2].lineas.back().textos.front().columna, 18);

    parcela.tieneRecintos = FALSO;
    const auto sinRecintos = listar(parcela);
    ASSERT_EQ(sinRecintos.size(), 1u);
    EXPECT_EQ(sinRecintos[0].lineas[3].textos.front().texto, "PUNTO");
}

Parcela parcelaConIslas() {
    Parcela parcela = parcelaDe(12);
    parcela.puntosIslas = anillo(7, 13);
    // Each island's range indexes puntosIslas from 1: ERA lists points 13 to 15 and POZO lists 16
    // to 19.
    parcela.islas = {{1, 3, "ERA"}, {4, 7, "POZO"}};
    return parcela;
}

TEST(ListadoCoordenadas, IslasConSusPuntosYSuperficies) {
    ConjuntoParcelas conjunto;
    conjunto.actual() = parcelaConIslas();
    // Island areas are indexed from 1. -12.5 prints as 12 and 1500.6 as 1.501.
    conjunto.superficiesIslas[1] = -12.5;
    conjunto.superficiesIslas[2] = 1500.6;
    const auto paginas = componerListado(conjunto, contenido(), MEDIDAS);
    ASSERT_EQ(paginas.size(), 1u);
    const auto& lineas = paginas[0].lineas;
    std::size_t i = 4 + 12;
    const LineaImpresa& superficie = lineas[i++];
    const struct {
        double trasLineasVacias;
        std::string texto;
        bool subrayado;
    } esperadas[] = {
        {1, std::string(47, ' ') + "ISLAS O DISEMINADOS EXISTENTES: ", false},
        {1, std::string(49, ' ') + "Diseminado nº  1: ERA", true},
        {1, filaUnaColumna(13), false},
        {0, filaUnaColumna(14), false},
        {0, filaUnaColumna(15), false},
        {1, std::string(49, ' ') + "Superficie diseminado o enclave nº 1 = 12 m2", false},
        {1, std::string(49, ' ') + "Diseminado nº  2: POZO", true},
        {1, filaUnaColumna(16), false},
        {0, filaUnaColumna(17), false},
        {0, filaUnaColumna(18), false},
        {0, filaUnaColumna(19), false},
        {1, std::string(49, ' ') + "Superficie diseminado o enclave nº 2 = 1.501 m2", false},
    };
    ASSERT_EQ(lineas.size(), i + std::size(esperadas));
    double yAnterior = superficie.y;
    for (const auto& esperada : esperadas) {
        const LineaImpresa& linea = lineas[i++];
        EXPECT_EQ(comoTexto(linea), esperada.texto);
        EXPECT_EQ(linea.textos.front().subrayado, esperada.subrayado) << esperada.texto;
        // Island rows step by exactly ALTURA, unlike the 241-twip step of the main rows. Each
        // blank line before an item adds one more ALTURA.
        EXPECT_EQ(linea.y - yAnterior, (1 + esperada.trasLineasVacias) * ALTURA) << esperada.texto;
        yAnterior = linea.y;
    }
}

// Island rows go on while the line lies above 15000 twips; past it a new page starts four lines
// down, without a heading.
TEST(ListadoCoordenadas, IslaLargaSigueEnPaginaNuevaSinCabecera) {
    Parcela parcela = parcelaDe(3);
    // Eighty island points, numbered 4 to 83, after a three-point ring.
    parcela.puntosIslas = anillo(80, 4);
    parcela.islas = {{1, 80, "PATIO"}};
    const auto paginas = listar(parcela);
    ASSERT_EQ(paginas.size(), 2u);
    const auto filasPrimera = filasDe(paginas[0]);
    EXPECT_GT(filasPrimera.back()->y + ALTURA, 15000);
    EXPECT_LE(filasPrimera.back()->y, 15000);
    const LineaImpresa& primera = paginas[1].lineas.front();
    EXPECT_EQ(primera.y, 4 * ALTURA);
    const int siguiente = std::stoi(filasPrimera.back()->textos.front().texto) + 1;
    EXPECT_EQ(comoTexto(primera), filaUnaColumna(siguiente));
    EXPECT_EQ(comoTexto(*filasDe(paginas[1]).back()), filaUnaColumna(83));
}

// An island range naming points the parcel does not hold lists those it holds.
TEST(ListadoCoordenadas, RangoDeIslaFueraDeLosPuntos) {
    Parcela parcela = parcelaDe(3);
    parcela.puntosIslas = anillo(2, 4);
    // puntosIslas holds only points 4 and 5, so range 2..9 lists point 5 alone and range 0..0
    // lists nothing, leaving 3 + 1 rows.
    parcela.islas = {{2, 9, "A"}, {0, 0, "B"}};
    const auto paginas = listar(parcela);
    const auto filas = filasDe(paginas[0]);
    ASSERT_EQ(filas.size(), 4u);
    EXPECT_EQ(comoTexto(*filas[3]), filaUnaColumna(5));
}

TEST(AlturaMinimaPagina, CabeLaUltimaFilaQueDejanPasarLosCortes) {
    // The 15500-twip row limit plus the one-twip step plus one line height.
    EXPECT_EQ(alturaMinimaPagina(240), 15500 + 1 + 240);
    const MedidasPagina justas{240, alturaMinimaPagina(240)};
    for (const int puntos : {60, 200}) {
        for (const PaginaImpresa& pagina : listar(parcelaDe(puntos), contenido(), justas))
            EXPECT_EQ(pagina.lineas.front().textos.front().subrayado, true) << puntos;
    }
}

} // namespace
} // namespace trazalia
