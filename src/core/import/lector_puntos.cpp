#include "import/lector_puntos.h"

#include "import/fichero_entrada.h"
#include "import/formato_puntos.h"
#include "model/capacidades.h"
#include "model/numeros.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace trazalia {

namespace {

ResultadoLectura rechazo(Aviso aviso) {
    return {{std::move(aviso)}, false};
}

ResultadoLectura demasiadosPuntos() {
    return rechazo({AVISO_PUNTOS_EXCESIVOS, "", Aviso::Tipo::Normal});
}

std::string campo(const std::array<Campo, LectorCampos::MAX_CAMPOS>& campos, int numero) {
    return campos[static_cast<std::size_t>(numero - 1)].enUtf8();
}

// A coordinate keeps the value as written; a field that is no number reads as 0.
double coordenada(const std::array<Campo, LectorCampos::MAX_CAMPOS>& campos, int numero) {
    return valorNumerico(campos[static_cast<std::size_t>(numero - 1)].texto);
}

// A range held as a float may come from a damaged project file: anything but a sensible
// whole number is read as "no points before".
int finUltimaIsla(const Parcela& parcela) {
    if (parcela.islas.empty())
        return 0;
    const float fin = parcela.islas.back().fin;
    if (!(fin >= 0))
        return 0;
    return static_cast<int>(std::lround(std::min(fin, static_cast<float>(MAX_PUNTOS))));
}

// Every point of the file, point i going to position i + desplazamiento of its list and named
// by nombrar(i, position, fields); nothing when the index reaches the layout's limit or a point
// would pass MAX_PUNTOS.
template <class Nombrar>
std::optional<std::vector<Punto>> leerPuntos(std::string_view contenido,
                                             const FormatoPuntos& formato, int primero,
                                             int desplazamiento, Nombrar nombrar) {
    std::vector<Punto> leidos;
    LectorCampos lector(contenido, formato);
    for (int i = primero; !lector.terminado();) {
        const int posicion = i + desplazamiento;
        if (posicion > MAX_PUNTOS)
            return std::nullopt;
        const auto& campos = lector.siguientePunto();
        leidos.push_back({nombrar(i, posicion, campos), coordenada(campos, formato.campoX),
                          coordenada(campos, formato.campoY)});
        if (++i >= formato.indiceExcesivo)
            return std::nullopt;
    }
    return leidos;
}

template <class T> void anadirAlFinal(std::vector<T>& destino, std::vector<T>&& origen) {
    destino.insert(destino.end(), std::make_move_iterator(origen.begin()),
                   std::make_move_iterator(origen.end()));
}

ResultadoLectura leerContorno(Parcela& parcela, std::string_view contenido,
                              const FormatoPuntos& formato, bool mezcla) {
    const bool anadir = mezcla && !parcela.puntos.empty();
    const int primero = anadir ? static_cast<int>(parcela.puntos.size()) + 1 : 1;
    auto leidos = leerPuntos(contenido, formato, primero, 0, [&](int i, int, const auto& campos) {
        return formato.campoNumero == 0 ? formato.etiquetaDeIndice(i)
                                        : campo(campos, formato.campoNumero);
    });
    if (!leidos)
        return demasiadosPuntos();
    if (anadir) {
        parcela.inicioCargados = static_cast<std::int16_t>(primero);
        anadirAlFinal(parcela.puntos, std::move(*leidos));
    } else {
        parcela.puntos = std::move(*leidos);
    }
    return {{}, true};
}

// The file's labels are not kept: an island point is named by its place in puntosIslas.
ResultadoLectura leerIsla(Parcela& parcela, std::string_view contenido,
                          const FormatoPuntos& formato) {
    if (parcela.islas.size() >= MAX_ISLAS)
        return rechazo({AVISO_ISLAS_EXCESIVAS, "", Aviso::Tipo::Normal});
    const int inicio = finUltimaIsla(parcela) + 1;
    auto leidos = leerPuntos(contenido, formato, 1, inicio - 1, [](int, int posicion, const auto&) {
        return textoNumero(static_cast<float>(posicion));
    });
    if (!leidos)
        return demasiadosPuntos();
    const auto cantidad = static_cast<int>(leidos->size());
    parcela.puntosIslas.resize(static_cast<std::size_t>(inicio - 1));
    anadirAlFinal(parcela.puntosIslas, std::move(*leidos));
    parcela.islas.push_back(
        {static_cast<float>(inicio), static_cast<float>(inicio + cantidad - 1), ""});
    return {{}, true};
}

} // namespace

ResultadoLectura leerPuntosTexto(ConjuntoParcelas& conjunto, const std::filesystem::path& ruta,
                                 std::string_view formato, ModoLectura modo) {
    ResultadoLectura resultado;
    const std::optional<std::string> contenido = leerFicheroEntrada(ruta, resultado.avisos);
    if (!contenido)
        return resultado;
    return leerPuntosTextoDeContenido(conjunto, *contenido, formato, modo);
}

ResultadoLectura leerPuntosTextoDeContenido(ConjuntoParcelas& conjunto, std::string_view contenido,
                                            std::string_view formato, ModoLectura modo) {
    const FormatoPuntos* elegido = buscarFormatoPuntos(formato);
    if (elegido == nullptr)
        return {};
    Parcela& parcela = conjunto.actual();
    if (modo == ModoLectura::Isla)
        return leerIsla(parcela, contenido, *elegido);
    return leerContorno(parcela, contenido, *elegido, modo == ModoLectura::Mezcla);
}

} // namespace trazalia
