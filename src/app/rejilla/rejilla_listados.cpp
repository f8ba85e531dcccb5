// What the point grid lists: the current parcel with its recintos, or its islands.
#include "rejilla/rejilla_puntos.h"

#include "edicion/islas_parcela.h"
#include "model/numeros.h"
#include "rejilla/formato_coordenadas.h"
#include "rejilla/modelo_rejilla.h"

#include <numeric>

using trazalia::ConjuntoParcelas;
using trazalia::Isla;
using trazalia::Parcela;
using trazalia::Punto;

namespace {

// trazalia::textoNumero takes a double, so ring and island numbers are widened first and come out
// formatted as the document formats its numbers.
QString numeroEnTexto(int numero) {
    return QString::fromStdString(trazalia::textoNumero(static_cast<double>(numero)));
}

// The caption over the listing: the parcel's name as chosen, or its number when it has none.
QString etiquetaListado(const ConjuntoParcelas& conjunto) {
    // The number stands in only when both names are empty; otherwise the one chosen by
    // esRefCatastral is shown as it is.
    const Parcela& parcela = conjunto.actual();
    if (parcela.refCatastral.empty() && parcela.identificativo.empty())
        return QStringLiteral("Parcela: ") + numeroEnTexto(conjunto.parcelaActual());
    return QString::fromStdString(parcela.esRefCatastral ? parcela.refCatastral
                                                         : parcela.identificativo);
}

// The flag is compared with trazalia::VERDADERO, so any other value lists the main ring alone.
bool tieneRecintos(const Parcela& parcela) {
    return parcela.tieneRecintos == trazalia::VERDADERO;
}

} // namespace

QString RejillaPuntos::llenarRejilla(const ConjuntoParcelas& conjunto, int decimales,
                                     trazalia::EstadoSeleccion& estado) {
    const Parcela& parcela = conjunto.actual();
    const int cuenta = static_cast<int>(parcela.puntos.size());
    const bool recintos = tieneRecintos(parcela);
    // Suspended from here to reanudarDibujo, so the whole listing costs the view one reset.
    modelo_->suspenderDibujo();
    // One row per point plus the title row, e.g. 10 points need 11 rows, or 12 with recintos for
    // the "RECINTO Nº 1" caption. The grid only grows here.
    if (filas() < cuenta + 1)
        ponerFilas(cuenta + 1);
    if (recintos && filas() < cuenta + 2)
        ponerFilas(cuenta + 2);
    // Set before any write so that filaDePosicion and posicionDeFila already map positions one row
    // lower while recintos are shown.
    desplazamiento_ = recintos ? 1 : 0;
    if (recintos)
        escribirRotulo(1, QStringLiteral("RECINTO"), QStringLiteral("Nº 1"));
    escribirPuntos(1 + desplazamiento_, parcela.puntos, decimales);
    modelo_->reanudarDibujo();

    // The end of the list is shown first; desplazar then applies the request, Arriba jumping to
    // the top and any other request besides Nada stepping one row on.
    irAlFinal();
    estado.vistaIslas = false;
    desplazar(estado.peticionDesplazamiento);
    // The recintos are written in a second suspended pass that also sets the final row count.
    if (recintos)
        listarRecintos(parcela, decimales, estado);
    return etiquetaListado(conjunto);
}

void RejillaPuntos::listarRecintos(const Parcela& parcela, int decimales,
                                   const trazalia::EstadoSeleccion& estado) {
    const int cuenta = static_cast<int>(parcela.puntos.size());
    const int k = static_cast<int>(parcela.recintos.size());
    // n is the total number of recinto points, which sizes the grid below.
    const int n = std::accumulate(parcela.recintos.begin(), parcela.recintos.end(), 0,
                                  [](int suma, const trazalia::Recinto& r) {
                                      return suma + static_cast<int>(r.puntos.size());
                                  });
    modelo_->suspenderDibujo();
    // The row count is set exactly, so it may shrink: cuenta+2 rows up to the main ring's last
    // point, then k captions, n points and one empty row. For example, 10 points and recintos of 3
    // and 4 points give 10+2+7+2+1 = 22 rows, the last one empty.
    ponerFilas(cuenta + 2 + n + k + 1);
    // The first row after the main ring's points: title at 0, caption at 1, points at 2..cuenta+1.
    int fila = cuenta + 2;
    for (int j = 1; j <= k; ++j) {
        // The main ring is recinto 1, so the first merged one is number 2.
        escribirRotulo(fila++, QStringLiteral("RECINTO"),
                       QStringLiteral("Nº ") + numeroEnTexto(j + 1));
        // escribirPuntos returns the row after its last point, so each next caption follows
        // directly.
        fila = escribirPuntos(fila, parcela.recintos[static_cast<std::size_t>(j - 1)].puntos,
                              decimales);
    }
    modelo_->reanudarDibujo();
    irAlFinal();
    desplazar(estado.peticionDesplazamiento);
}

QString RejillaPuntos::listarIslas(const ConjuntoParcelas& conjunto, int decimales,
                                   trazalia::EstadoSeleccion& estado) {
    const Parcela& parcela = conjunto.actual();
    const int m = static_cast<int>(parcela.islas.size());
    int n = 0;
    // The island points are counted through puntosDeIsla, the same call that supplies the rows
    // written below.
    for (const Isla& isla : parcela.islas)
        n += static_cast<int>(trazalia::puntosDeIsla(parcela, isla).size());
    modelo_->suspenderDibujo();
    // The grid is resized to n + 2m + 2 rows (title, a caption and the points for each island, the
    // empty row, one area row per island) only when its data rows number fewer than 2·(n+m). For
    // example, 2 islands of 4 and 5 points give 22, so a 25-row grid keeps its size and the
    // listing uses 15 rows.
    if (filas() - 1 < 2 * (n + m))
        ponerFilas(n + 2 * m + 2);
    // Islands start right under the titles; desplazamiento_ is not changed here.
    int fila = 1;
    for (int i = 1; i <= m; ++i) {
        escribirRotulo(fila++, QStringLiteral("ISLA"), QStringLiteral("Nº ") + numeroEnTexto(i));
        fila = escribirPuntos(
            fila, trazalia::puntosDeIsla(parcela, parcela.islas[static_cast<std::size_t>(i - 1)]),
            decimales);
    }
    ++fila; // an empty row between the points and the areas
    // Areas are read from index 1 of superficiesIslas, and an island beyond its end gets no area
    // row. For example, with 2 islands and a size of 2, only island 1's area is listed.
    for (int i = 1; i <= m && i < static_cast<int>(conjunto.superficiesIslas.size()); ++i) {
        escribirRotulo(fila++,
                       QStringLiteral("SUP. Isla") + numeroEnTexto(i) + QStringLiteral(" ="),
                       QString::fromStdString(trazalia::textoSuperficieIsla(
                           conjunto.superficiesIslas[static_cast<std::size_t>(i)])));
    }
    modelo_->reanudarDibujo();

    // No irAlFinal here: the view keeps its place unless the scroll request moves it.
    estado.vistaIslas = true;
    desplazar(estado.peticionDesplazamiento);
    return etiquetaListado(conjunto);
}

int RejillaPuntos::escribirPuntos(int fila, std::span<const Punto> puntos, int decimales) {
    // The formatter is built once for the whole run of points.
    const FormatoCoordenadas formato(decimales);
    for (const Punto& punto : puntos) {
        // The point's label goes in as the document holds it; ponerTexto ignores rows past the
        // grid, so a short grid silently drops the remainder. An empty span writes nothing and
        // returns fila unchanged.
        modelo_->ponerTexto(fila, 0, QString::fromStdString(punto.numero));
        modelo_->ponerTexto(fila, 1, formato(punto.x));
        modelo_->ponerTexto(fila, 2, formato(punto.y));
        ++fila;
    }
    return fila;
}

// A row of the listing that is not a point: a ring's title or an island's area.
void RejillaPuntos::escribirRotulo(int fila, const QString& rotulo, const QString& valor) {
    // Column 0 is left as it was, so a caption row has no point label.
    modelo_->ponerTexto(fila, 1, rotulo);
    modelo_->ponerTexto(fila, 2, valor);
}
