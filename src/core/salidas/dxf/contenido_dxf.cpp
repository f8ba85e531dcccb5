/*
 * Builds the DXF text for two drawings: every parcel unlabelled, and the current parcel with
 * numbered points. Both start with the template's first lines, a size line and the second lines,
 * in a string reserved from a count of points. EntidadesDxf is built on that string, and lineasFin
 * is appended at the end. Islands are drawn through tramoIsla, which maps a range to a slice of
 * puntosIslas, and recintos are drawn only when tieneRecintos is VERDADERO.
 */
#include "salidas/dxf/contenido_dxf.h"

#include "model/numeros.h"
#include "model/superficie.h"
#include "model/texto_ansi.h"
#include "salidas/dxf/entidades_dxf.h"

#include <cmath>
#include <span>

namespace trazalia {

namespace {

// Bytes a point takes in each drawing, with the coordinates the readers store: a POINT and a
// vertex; in the labelled drawing also a TEXT. Enough to make the text without moving it.
constexpr std::size_t BYTES_POR_PUNTO = 200;
// The labelled drawing's estimate per point, which also covers its TEXT entity.
constexpr std::size_t BYTES_POR_PUNTO_ROTULADO = 400;

struct TramoIsla {
    std::size_t inicio = 0; // position of its first point in puntosIslas, from 1
    // Empty when the range is rejected, so callers draw nothing for that island.
    std::span<const Punto> puntos;
};

// Whole numbers with 1 <= inicio <= fin <= the island points held; any other range names no
// points and the island is left out of the drawing.
TramoIsla tramoIsla(const Parcela& parcela, const Isla& isla) {
    // The bounds are compared as floats, as the island stores them.
    const auto total = static_cast<float>(parcela.puntosIslas.size());
    if (isla.inicio < 1 || isla.fin < isla.inicio || isla.fin > total ||
        std::floor(isla.inicio) != isla.inicio || std::floor(isla.fin) != isla.fin) {
        return {};
    }
    const auto inicio = static_cast<std::size_t>(isla.inicio);
    const auto cantidad = static_cast<std::size_t>(isla.fin) - inicio + 1;
    // Island 2–4 with 5 points held gives inicio 2, cantidad 3 and subspan(1, 3), which are points
    // 2 to 4. An empty range (fin < inicio) is rejected above and yields inicio 0.
    return {inicio, std::span<const Punto>(parcela.puntosIslas).subspan(inicio - 1, cantidad)};
}

std::span<const Recinto> recintosDe(const Parcela& parcela) {
    // Entries in recintos are ignored unless the mark is VERDADERO, in both the counting and the
    // drawing.
    if (parcela.tieneRecintos != VERDADERO) {
        return {};
    }
    return parcela.recintos;
}

std::size_t cuentaPuntos(const Parcela& parcela) {
    // All of puntosIslas is counted, even points no island range takes. The count only sizes the
    // reservation.
    std::size_t total = parcela.puntos.size() + parcela.puntosIslas.size();
    for (const Recinto& recinto : recintosDe(parcela)) {
        total += recinto.puntos.size();
    }
    return total;
}

void anadirPlantilla(std::string& texto, const std::vector<std::string>& lineas) {
    for (const std::string& linea : lineas) {
        // Each template line is converted from UTF-8 with utf8AAnsi and ended with CRLF.
        texto.append(utf8AAnsi(linea)).append("\r\n");
    }
}

std::string comienzo(const PlantillasDxf& plantillas, double tamano, std::size_t bytes) {
    std::string texto;
    // This only reserves capacity, with 65536 bytes beyond the estimate. The string still grows if
    // the estimate falls short.
    texto.reserve(bytes + 65536);
    anadirPlantilla(texto, plantillas.lineasPrin1);
    texto.append(lineaTamanoDxf(tamano)).append("\r\n");
    anadirPlantilla(texto, plantillas.lineasPrin2);
    return texto;
}

void dibujarPuntos(EntidadesDxf& entidades, std::span<const Punto> puntos) {
    for (const Punto& punto : puntos) {
        entidades.punto(punto);
    }
}

void dibujarTextos(EntidadesDxf& entidades, std::span<const Punto> puntos,
                   const std::string& altura) {
    // Labels start at 1 for each list passed in, so every recinto is numbered from 1 again.
    std::int64_t posicion = 1;
    for (const Punto& punto : puntos) {
        entidades.texto(punto.x, punto.y, altura, posicion++);
    }
}

void puntosDeRecintos(EntidadesDxf& entidades, const Parcela& parcela) {
    for (const Recinto& recinto : recintosDe(parcela)) {
        dibujarPuntos(entidades, recinto.puntos);
    }
}

void polilineasDeRecintos(EntidadesDxf& entidades, const Parcela& parcela) {
    for (const Recinto& recinto : recintosDe(parcela)) {
        entidades.polilinea(recinto.puntos, CAPA_PARCELA);
    }
}

void puntosDeIslas(EntidadesDxf& entidades, const Parcela& parcela) {
    for (const Isla& isla : parcela.islas) {
        dibujarPuntos(entidades, tramoIsla(parcela, isla).puntos);
    }
}

void polilineasDeIslas(EntidadesDxf& entidades, const Parcela& parcela) {
    for (const Isla& isla : parcela.islas) {
        entidades.polilinea(tramoIsla(parcela, isla).puntos, CAPA_ISLA);
    }
}

void parcelaSinRotulos(EntidadesDxf& entidades, const Parcela& parcela) {
    // The unlabelled drawing puts the points before the polyline. The labelled drawing draws the
    // polyline first.
    dibujarPuntos(entidades, parcela.puntos);
    entidades.polilinea(parcela.puntos, CAPA_PARCELA);
    puntosDeRecintos(entidades, parcela);
    polilineasDeRecintos(entidades, parcela);
}

void recintosRotulados(EntidadesDxf& entidades, const Parcela& parcela, const std::string& altura) {
    polilineasDeRecintos(entidades, parcela);
    puntosDeRecintos(entidades, parcela);
    for (const Recinto& recinto : recintosDe(parcela)) {
        dibujarTextos(entidades, recinto.puntos, altura);
    }
}

// Island labels show the point's place among all the parcel's island points.
void islasRotuladas(EntidadesDxf& entidades, const Parcela& parcela, const std::string& altura) {
    polilineasDeIslas(entidades, parcela);
    puntosDeIslas(entidades, parcela);
    for (const Isla& isla : parcela.islas) {
        const TramoIsla tramo = tramoIsla(parcela, isla);
        // Island labels continue from the range's start, so island 6–8 is labelled 6, 7 and 8, not
        // 1 to 3.
        auto posicion = static_cast<std::int64_t>(tramo.inicio);
        for (const Punto& punto : tramo.puntos) {
            entidades.texto(punto.x, punto.y, altura, posicion++);
        }
    }
}

} // namespace

double tamanoDxf(const ConjuntoParcelas& conjunto) {
    double area = 0;
    for (int p = 1; p <= conjunto.numParcelas(); ++p) {
        const Parcela& parcela = conjunto.parcela(p);
        // Only the outer rings count towards the area. Each ring's result is taken as an absolute
        // value, so one parcel never lowers the total.
        area += std::abs(sumaAnillo(parcela.puntos.data(), parcela.puntos.size(), false));
    }
    // An area of 75100 gives (60080 − 80) / 30000 = 2. An area of 100 gives 0, which the next line
    // turns into 1.
    const double tamano = redondear((0.8 * area - 80) / 30000, 0);
    return tamano == 0 ? 1 : tamano;
}

std::string lineaTamanoDxf(double v) {
    // A size of 2 gives 0.5, the quarter rounded to one decimal.
    return textoNumero(redondear(v * 0.25, 1));
}

std::string textoDxfTodas(const ConjuntoParcelas& conjunto, const PlantillasDxf& plantillas) {
    // The reservation counts the points of every parcel, because this drawing holds all of them.
    std::size_t total = 0;
    for (int p = 1; p <= conjunto.numParcelas(); ++p) {
        total += cuentaPuntos(conjunto.parcela(p));
    }
    std::string texto = comienzo(plantillas, tamanoDxf(conjunto), total * BYTES_POR_PUNTO);
    EntidadesDxf entidades(texto);
    for (int p = 1; p <= conjunto.numParcelas(); ++p) {
        parcelaSinRotulos(entidades, conjunto.parcela(p));
    }
    // Islands come after every parcel's ring and recintos. Within each parcel, the island points
    // come before the island polylines.
    for (int p = 1; p <= conjunto.numParcelas(); ++p) {
        puntosDeIslas(entidades, conjunto.parcela(p));
        polilineasDeIslas(entidades, conjunto.parcela(p));
    }
    anadirPlantilla(texto, plantillas.lineasFin);
    return texto;
}

std::string textoDxfParcela(const ConjuntoParcelas& conjunto, double altura,
                            const PlantillasDxf& plantillas) {
    // Only the current parcel is drawn. altura serves both as the size line's value and as the
    // label height.
    const Parcela& parcela = conjunto.actual();
    std::string texto =
        comienzo(plantillas, altura, cuentaPuntos(parcela) * BYTES_POR_PUNTO_ROTULADO);
    // The height is turned into text once and shared by every label.
    const std::string alturaTexto = textoNumero(altura);
    EntidadesDxf entidades(texto);
    entidades.polilinea(parcela.puntos, CAPA_PARCELA);
    dibujarPuntos(entidades, parcela.puntos);
    dibujarTextos(entidades, parcela.puntos, alturaTexto);
    recintosRotulados(entidades, parcela, alturaTexto);
    islasRotuladas(entidades, parcela, alturaTexto);
    anadirPlantilla(texto, plantillas.lineasFin);
    return texto;
}

} // namespace trazalia
