/*
 * Composes the printed list of a parcel's perimeter coordinates into pages. Listado walks the
 * current parcel's outer ring, then each recinto on its own page when tieneRecintos is VERDADERO,
 * then the area line for the last ring printed, then the islands with their own areas. Every line
 * goes through one PaginacionImpresa, whose vertical position drives the page breaks: ring rows
 * break past LIMITE_FILAS_ANILLO and repeat the heading, while island lines break past the island
 * limits and leave four blank lines. Rings of more than 60 points print in two halves side by
 * side.
 */
#include "salidas/listado/listado_coordenadas.h"

#include "model/numeros.h"
#include "model/texto_columnas.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace trazalia {

namespace {

constexpr double LIMITE_FILAS_ISLAS = 15000;
// A title stays on the page only up to y 14500, a row up to 15000: a title at y 14800 goes to a
// new page where a row would not.
constexpr double LIMITE_TITULO_ISLAS = 14500;
constexpr std::size_t PUNTOS_UNA_COLUMNA = 60;

// Where the parts of a point row go: the label ends just before finEtiqueta.
struct ColumnasFila {
    int finEtiqueta;
    int x;
    int y;
};

// The single-column layout sits 30 columns right of the left half, and the right half is the left
// one shifted 55 columns (20+55=75, 27+55=82, 45+55=100).
constexpr ColumnasFila FILA_UNA_COLUMNA{50, 57, 75};
constexpr ColumnasFila FILA_IZQUIERDA{20, 27, 45};
constexpr ColumnasFila FILA_DERECHA{75, 82, 100};

// Integer division rounding to the nearest, halves to the even quotient.
long long dividirRedondeando(long long dividendo, long long divisor) {
    // Division truncates toward zero, so a negative remainder is moved into 0..divisor-1 and the
    // quotient stepped down: -250/200 gives -2 with 150, then rounds to -1. The divisor must be
    // positive, as the only call passes 200.
    long long cociente = dividendo / divisor;
    long long resto = dividendo % divisor;
    if (resto < 0) {
        --cociente;
        resto += divisor;
    }
    // A tie goes to the even quotient: 300/200 gives 1 with 100, odd, so 2; 100/200 gives 0 with
    // 100 and stays 0.
    if (2 * resto > divisor || (2 * resto == divisor && cociente % 2 != 0))
        ++cociente;
    return cociente;
}

class Listado {
public:
    Listado(const ConjuntoParcelas& conjunto, const ContenidoListado& contenido,
            const MedidasPagina& medidas)
        : conjunto_(conjunto)
        , parcela_(conjunto.actual())
        , contenido_(contenido)
        , paginacion_(medidas.alturaLinea, medidas.alturaPagina) {}

    std::vector<PaginaImpresa> componer() {
        anillo(parcela_.puntos);
        // The area line's spacing depends on the size of the last ring printed, so ultimo follows
        // the outer ring and then each recinto in turn.
        const std::vector<Punto>* ultimo = &parcela_.puntos;
        if (parcela_.tieneRecintos == VERDADERO) {
            for (const Recinto& recinto : parcela_.recintos) {
                // recintoImpreso_ starts at 1 for the outer ring, so the first recinto is headed
                // RECINTO Nº 2.
                ++recintoImpreso_;
                paginacion_.finLinea();
                paginacion_.bajar(5);
                paginacion_.nuevaPagina();
                anillo(recinto.puntos);
                ultimo = &recinto.puntos;
            }
        }
        superficie(ultimo->size());
        if (!parcela_.islas.empty())
            islas();
        return paginacion_.paginas();
    }

private:
    static bool dosColumnas(std::size_t puntos) { return puntos > PUNTOS_UNA_COLUMNA; }

    void lineasVacias(int cuantas) {
        for (int i = 0; i < cuantas; ++i)
            paginacion_.finLinea();
    }

    void linea(int columna, const std::string& texto) {
        paginacion_.tab(columna);
        paginacion_.escribir(texto);
        paginacion_.finLinea();
    }

    void centrada(const std::string& texto, bool contarBlancos) {
        linea(columnaCentrada(texto, contarBlancos), texto);
    }

    void cabecera(std::size_t puntos) {
        const bool dos = dosColumnas(puntos);
        // A two-column ring gets one extra blank line and its title on a single line at column 12,
        // where a one-column ring gets two centred lines.
        lineasVacias(dos ? 4 : 3);
        paginacion_.subrayar(true);
        if (dos) {
            linea(12, "LISTADO DE COORDENADAS UTM " + contenido_.sistemaReferencia +
                          " DE LOS PUNTOS PERIMETRALES CONSECUTIVOS");
        } else {
            centrada("LISTADO DE COORDENADAS UTM " + contenido_.sistemaReferencia, false);
            centrada("DE LOS PUNTOS PERIMETRALES CONSECUTIVOS", false);
        }
        // Only the parcel line and the free header text count blanks when centring; the fixed
        // titles do not.
        centrada("DE LA PARCELA Nº " + contenido_.referenciaParcela, true);
        if (!contenido_.textoCabecera.empty())
            centrada(contenido_.textoCabecera, true);
        if (parcela_.tieneRecintos == VERDADERO)
            linea(62, "RECINTO Nº " + textoNumero(static_cast<double>(recintoImpreso_)));
        paginacion_.finLinea();
        if (dos) {
            // PUNTO goes at 15 and 70 above the two halves, with the coordinate titles 12 and 31
            // columns further right.
            titulosColumnas(15);
            titulosColumnas(70);
        } else {
            titulosColumnas(45);
        }
        paginacion_.finLinea();
        paginacion_.subrayar(false);
    }

    void titulosColumnas(int columnaPunto) {
        const std::pair<int, const char*> titulos[] = {{columnaPunto, "PUNTO"},
                                                       {columnaPunto + 12, "COORD. X"},
                                                       {columnaPunto + 31, "COORD. Y"}};
        for (const auto& [columna, texto] : titulos) {
            paginacion_.tab(columna);
            paginacion_.escribir(texto);
        }
    }

    void parteFila(const Punto& punto, ColumnasFila columnas) {
        // The label is right-aligned to end before finEtiqueta: at 50, "12" starts at 48 and "7"
        // at 49.
        paginacion_.tab(columnas.finEtiqueta - anchoTexto(punto.numero));
        paginacion_.escribir(punto.numero);
        paginacion_.tab(columnas.x);
        paginacion_.escribir(coordenada(punto.x));
        paginacion_.tab(columnas.y);
        paginacion_.escribir(coordenada(punto.y));
    }

    void filaUnaColumna(const Punto& punto) {
        parteFila(punto, FILA_UNA_COLUMNA);
        paginacion_.finLinea();
    }

    std::string coordenada(double valor) const {
        // Any decimales setting other than 3 prints 2 decimals.
        return formatoMiles(valor, contenido_.decimales == 3 ? 3 : 2, contenido_.separadores);
    }

    // A ring of more than 60 points runs down the left half and continues in the right one;
    // an odd count leaves the last row without its right part.
    void anillo(const std::vector<Punto>& puntos) {
        const std::size_t n = puntos.size();
        const bool dos = dosColumnas(n);
        // The left half takes the extra row of an odd count: 61 points give 31 rows, the left
        // holding 0..30 and the right 31..60.
        const std::size_t filas = dos ? (n + 1) / 2 : n;
        cabecera(n);
        for (std::size_t k = 0; k < filas; ++k) {
            // Checked before each row, so a new page gets its heading before its first row.
            if (paginacion_.posicionY() > LIMITE_FILAS_ANILLO) {
                paginacion_.nuevaPagina();
                cabecera(n);
            }
            if (!dos) {
                filaUnaColumna(puntos[k]);
            } else {
                parteFila(puntos[k], FILA_IZQUIERDA);
                // On the last row of an odd count the line stays open; superficie ends it and adds
                // one more line, so the spacing before the area matches the even case.
                if (filas + k < n) {
                    parteFila(puntos[filas + k], FILA_DERECHA);
                    paginacion_.finLinea();
                }
            }
            // Each row adds one twip to y on top of the line height, and the page limit counts it.
            paginacion_.bajar(1);
        }
    }

    void superficie(std::size_t puntosUltimoAnillo) {
        const bool dos = dosColumnas(puntosUltimoAnillo);
        paginacion_.finLinea();
        if (dos && puntosUltimoAnillo % 2 != 0)
            paginacion_.finLinea();
        const int columna = dos ? 18 : 48;
        const std::string texto = "Superficie de la parcela = ";
        const SeparadoresNumero& separadores = contenido_.separadores;
        // superficieFijada of 0 prints the computed area with 0 or 2 decimals, a positive value
        // prints itself with none, and a negative value prints no area line at all.
        if (parcela_.superficieFijada == 0) {
            const int decimales = contenido_.redondeoEntero ? 0 : 2;
            linea(columna,
                  texto + formatoMiles(parcela_.superficie, decimales, separadores) + " m2");
        } else if (parcela_.superficieFijada > 0) {
            linea(columna, texto + formatoMiles(parcela_.superficieFijada, 0, separadores) + " m2");
        }
    }

    void comprobarPaginaIslas(double limite) {
        if (paginacion_.posicionY() > limite) {
            paginacion_.nuevaPagina();
            // An island page that breaks starts with four blank lines instead of a heading.
            lineasVacias(4);
        }
    }

    void islas() {
        paginacion_.finLinea();
        comprobarPaginaIslas(LIMITE_TITULO_ISLAS);
        linea(48, "ISLAS O DISEMINADOS EXISTENTES: ");
        paginacion_.finLinea();
        comprobarPaginaIslas(LIMITE_FILAS_ISLAS);
        // Islands are numbered from 1 for both their labels and their area lookup.
        for (std::size_t i = 1; i <= parcela_.islas.size(); ++i)
            isla(i);
    }

    void isla(std::size_t i) {
        const Isla& isla = parcela_.islas[i - 1];
        const std::string numero = textoNumero(static_cast<double>(i));
        paginacion_.subrayar(true);
        linea(50, "Diseminado nº " + numero + ": " + isla.referencia);
        paginacion_.subrayar(false);
        paginacion_.finLinea();
        for (const Punto& punto : puntosIsla(isla)) {
            filaUnaColumna(punto);
            comprobarPaginaIslas(LIMITE_FILAS_ISLAS);
        }
        paginacion_.finLinea();
        // superficiesIslas is read at the island's number i, so island 1 takes element 1; an
        // island beyond the vector's end shows 0. The area is printed without its sign.
        const double area =
            i < conjunto_.superficiesIslas.size() ? conjunto_.superficiesIslas[i] : 0;
        linea(50, "Superficie diseminado o enclave nº" + numero + " = " +
                      formatoMiles(std::fabs(area), 0, contenido_.separadores) + " m2");
        paginacion_.finLinea();
        comprobarPaginaIslas(LIMITE_FILAS_ISLAS);
    }

    // The island's stretch of the parcel's island points; a range that names points the
    // parcel does not hold lists only those it does.
    std::span<const Punto> puntosIsla(const Isla& isla) const {
        // The range is clamped to 1..size: with 5 island points, inicio 0 and fin 9 give
        // subspan(0, 5), all five points, while inicio 7 gives nothing.
        const auto total = static_cast<double>(parcela_.puntosIslas.size());
        const double inicio = std::max<double>(isla.inicio, 1);
        const double fin = std::min<double>(isla.fin, total);
        if (!(inicio <= fin))
            return {};
        const auto desde = static_cast<std::size_t>(inicio) - 1;
        return std::span(parcela_.puntosIslas)
            .subspan(desde, static_cast<std::size_t>(fin) - desde);
    }

    const ConjuntoParcelas& conjunto_;
    const Parcela& parcela_;
    const ContenidoListado& contenido_;
    PaginacionImpresa paginacion_;
    int recintoImpreso_ = 1;
};

} // namespace

double alturaMinimaPagina(double alturaLinea) {
    // The row limit plus the one-twip step per row plus one line: with lines of 240 this is
    // LIMITE_FILAS_ANILLO + 241.
    return LIMITE_FILAS_ANILLO + 1 + alturaLinea;
}

std::vector<PaginaImpresa> componerListado(const ConjuntoParcelas& conjunto,
                                           const ContenidoListado& contenido,
                                           const MedidasPagina& medidas) {
    return Listado(conjunto, contenido, medidas).componer();
}

int columnaCentrada(const std::string& texto, bool contarBlancos) {
    // (132 * (1 + a / 100) - 1.4 * L) / 2, kept in whole hundredths so that halves are exact.
    const long long a =
        contarBlancos ? 1 + static_cast<long long>(std::count(texto.begin(), texto.end(), ' ')) : 1;
    const long long longitud = anchoTexto(texto);
    return static_cast<int>(dividirRedondeando(132 * (100 + a) - 140 * longitud, 200));
}

} // namespace trazalia
