#pragma once

// The layout of the project file, walked once for writing and once for reading by the same
// code, so that the reader consumes exactly what the writer produces.
//
// A channel (EscrituraRga, LecturaRga) provides:
//   static constexpr bool leyendo;
//   bool correcto() const;                       false once a value did not fit
//   void entero(v, minimo, maximo, lugar);       I2 within limits
//   void marca(v, {validos...}, lugar);          I2, one of a few values
//   void logico(v, lugar);                       I2, -1 for true and 0 for false
//   void real(v, lugar);                         R4
//   void texto(v, lugar);                        I2 length, then one I2 code per character
//   void coordenada(v, lugar);                   a double as a texto, its shortest exact text
//   void cuenta(lista, maximo, bytesMinimos, lugar);  I2 element count of a list
//   void extension(puntosIslas, necesarios, lugar);   how many island points the ranges use
//   void rechazar(motivo);
// The writer takes the document as const and the reader fills a fresh one; once a channel has
// refused, every further call does nothing.

#include "model/capacidades.h"
#include "model/conjunto_parcelas.h"
#include "proyecto/lugar_rga.h"
#include "proyecto/rango_islas.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace trazalia::rga {

// The fewest bytes an element of each list takes further on in the file, so that a reader
// never makes room for more than the file can hold.
inline constexpr std::size_t BYTES_PUNTO = 6;   // three empty texts
inline constexpr std::size_t BYTES_ISLA = 10;   // two R4 and an empty reference
inline constexpr std::size_t BYTES_RECINTO = 2; // its point count

template <class Canal, class Conjunto, class Accion>
void cadaParcela(Canal& canal, Conjunto& conjunto, Accion&& accion) {
    for (int p = 1; p <= conjunto.numParcelas() && canal.correcto(); ++p)
        accion(conjunto.parcela(p), p);
}

template <class Canal, class P> void puntoCompleto(Canal& canal, P& punto, LugarRga lugar) {
    lugar.que = "el número del punto";
    canal.texto(punto.numero, lugar);
    lugar.que = "la X del punto";
    canal.coordenada(punto.x, lugar);
    lugar.que = "la Y del punto";
    canal.coordenada(punto.y, lugar);
}

// One field of every point of the outer rings, parcel by parcel.
template <class Canal, class Conjunto, class Campo>
void columnaPuntos(Canal& canal, Conjunto& conjunto, std::string_view que, Campo&& campo) {
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        for (std::size_t i = 0; i < parcela.puntos.size() && canal.correcto(); ++i)
            campo(parcela.puntos[i], LugarRga{que, int(i) + 1, {}, 0, p});
    });
}

// Fields 2 to 6: the outer rings, stored column by column.
template <class Canal, class Conjunto> void recorrerAnillos(Canal& canal, Conjunto& conjunto) {
    using namespace std::string_view_literals;
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        canal.logico(parcela.esRefCatastral, {"la marca de referencia catastral", 0, {}, 0, p});
    });
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        canal.cuenta(parcela.puntos, MAX_PUNTOS, BYTES_PUNTO, {"el número de puntos", 0, {}, 0, p});
    });
    columnaPuntos(canal, conjunto, "el número del punto"sv,
                  [&](auto& punto, const LugarRga& lugar) { canal.texto(punto.numero, lugar); });
    columnaPuntos(canal, conjunto, "la X del punto"sv,
                  [&](auto& punto, const LugarRga& lugar) { canal.coordenada(punto.x, lugar); });
    columnaPuntos(canal, conjunto, "la Y del punto"sv,
                  [&](auto& punto, const LugarRga& lugar) { canal.coordenada(punto.y, lugar); });
}

// Fields 7 to 18: names and building texts, one field for every parcel before the next.
template <class Canal, class Conjunto> void recorrerTextos(Canal& canal, Conjunto& conjunto) {
    using namespace std::string_view_literals;
    constexpr std::array nombres = {
        std::pair{&Parcela::refCatastral, "la referencia catastral"sv},
        std::pair{&Parcela::identificativo, "el identificativo"sv},
        std::pair{&Parcela::sistemaReferencia, "el sistema de referencia"sv}};
    for (const auto& nombre : nombres) {
        cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
            canal.texto(parcela.*nombre.first, {nombre.second, 0, {}, 0, p});
        });
    }
    constexpr std::array edificio = {
        std::pair{&DatosEdificio::condicion, "la condición del edificio"sv},
        std::pair{&DatosEdificio::fechaComienzo, "la fecha de comienzo del edificio"sv},
        std::pair{&DatosEdificio::fechaFinal, "la fecha de finalización del edificio"sv},
        std::pair{&DatosEdificio::uso, "el uso del edificio"sv},
        std::pair{&DatosEdificio::numInmuebles, "el nº de inmuebles del edificio"sv},
        std::pair{&DatosEdificio::numViviendas, "el nº de viviendas del edificio"sv},
        std::pair{&DatosEdificio::numPlantas, "el nº de plantas del edificio"sv},
        std::pair{&DatosEdificio::superficieConstruida, "la superficie construida del edificio"sv}};
    for (const auto& dato : edificio) {
        cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
            canal.texto(parcela.edificio.*dato.first, {dato.second, 0, {}, 0, p});
        });
    }
    canal.texto(conjunto.Peticionario, {"el peticionario"});
}

// Fields 19 to 22: islands. Their points are stored by range, so the ranges are checked, and
// found apart from each other, before a single point is placed.
template <class Canal, class Conjunto> void recorrerIslas(Canal& canal, Conjunto& conjunto) {
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        canal.entero(parcela.inicioCargados, std::numeric_limits<std::int16_t>::min(),
                     std::numeric_limits<std::int16_t>::max(),
                     {"el primer punto cargado", 0, {}, 0, p});
    });
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        canal.cuenta(parcela.islas, MAX_ISLAS, BYTES_ISLA, {"el número de islas", 0, {}, 0, p});
    });
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        for (std::size_t j = 0; j < parcela.islas.size() && canal.correcto(); ++j) {
            auto& isla = parcela.islas[j];
            canal.real(isla.inicio, {"el inicio de la isla", int(j) + 1, {}, 0, p});
            canal.real(isla.fin, {"el final de la isla", int(j) + 1, {}, 0, p});
            if (canal.correcto() && !rangoIslaValido(isla))
                canal.rechazar(motivoRangoIsla(isla, int(j) + 1, p));
        }
        if (!canal.correcto())
            return;
        if (auto solapadas = islasSolapadas(parcela.islas, p))
            canal.rechazar(std::move(*solapadas));
        canal.extension(parcela.puntosIslas, puntosIslasNecesarios(parcela.islas),
                        {"los puntos de las islas", 0, {}, 0, p});
    });
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        for (std::size_t j = 0; j < parcela.islas.size() && canal.correcto(); ++j) {
            const RangoIsla rango = rangoIsla(parcela.islas[j]);
            for (long k = rango.inicio; k <= rango.fin && canal.correcto(); ++k)
                puntoCompleto(canal, parcela.puntosIslas[std::size_t(k - 1)],
                              {{}, int(k), "de las islas", 0, p});
        }
    });
}

// Fields 23 to 25: recintos, only for the parcels whose mark says they have them.
template <class Canal, class Conjunto> void recorrerRecintos(Canal& canal, Conjunto& conjunto) {
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        canal.marca(parcela.tieneRecintos, {VERDADERO, FALSO},
                    {"la marca de recintos", 0, {}, 0, p});
    });
    const auto conRecintos = [&](auto&& accion) {
        cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
            if (parcela.tieneRecintos == VERDADERO)
                accion(parcela, p);
        });
    };
    conRecintos([&](auto& parcela, int p) {
        canal.cuenta(parcela.recintos, MAX_RECINTOS, BYTES_RECINTO,
                     {"el número de recintos", 0, {}, 0, p});
        for (std::size_t r = 0; r < parcela.recintos.size() && canal.correcto(); ++r)
            canal.cuenta(parcela.recintos[r].puntos, MAX_PUNTOS_RECINTO, BYTES_PUNTO,
                         {"el número de puntos del recinto", int(r) + 1, {}, 0, p});
    });
    conRecintos([&](auto& parcela, int p) {
        for (std::size_t r = 0; r < parcela.recintos.size(); ++r) {
            auto& puntos = parcela.recintos[r].puntos;
            for (std::size_t i = 0; i < puntos.size() && canal.correcto(); ++i)
                puntoCompleto(canal, puntos[i], {{}, int(i) + 1, "del recinto", int(r) + 1, p});
        }
    });
}

// Fields 26 to 31: the values stored after the recintos.
template <class Canal, class Conjunto> void recorrerAnadidos(Canal& canal, Conjunto& conjunto) {
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        canal.texto(parcela.edificio.precision, {"la precisión del edificio", 0, {}, 0, p});
    });
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        for (std::size_t j = 0; j < parcela.islas.size() && canal.correcto(); ++j)
            canal.texto(parcela.islas[j].referencia,
                        {"la referencia de la isla", int(j) + 1, {}, 0, p});
    });
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        const LugarRga lugar{"la superficie declarada", 0, {}, 0, p};
        canal.real(parcela.superficieFijada, lugar);
        if (canal.correcto() && !std::isfinite(parcela.superficieFijada))
            canal.rechazar(describir(lugar) + " no es un número");
    });
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        canal.marca(parcela.edificio.esPiscina, {0, 1}, {"la marca de piscina", 0, {}, 0, p});
    });
    cadaParcela(canal, conjunto, [&](auto& parcela, int p) {
        canal.logico(parcela.esEdificio, {"la marca de edificio", 0, {}, 0, p});
    });
    canal.marca(conjunto.NumDecimales, {0, 2, 3}, {"el número de decimales"});
}

// The whole file, fields 1 to 31 in order. The reader leaves the last parcel current, as the
// window shows it after a load.
template <class Canal, class Conjunto> void recorrerProyecto(Canal& canal, Conjunto& conjunto) {
    auto parcelas = static_cast<std::int16_t>(conjunto.numParcelas());
    canal.entero(parcelas, 1, MAX_PARCELAS, {"el número de parcelas"});
    if (!canal.correcto())
        return;
    if constexpr (Canal::leyendo)
        conjunto.colocarParcelas(2, std::vector<Parcela>(static_cast<std::size_t>(parcelas - 1)));
    recorrerAnillos(canal, conjunto);
    recorrerTextos(canal, conjunto);
    recorrerIslas(canal, conjunto);
    recorrerRecintos(canal, conjunto);
    recorrerAnadidos(canal, conjunto);
    if constexpr (Canal::leyendo)
        conjunto.ponerParcelaActual(conjunto.numParcelas());
}

} // namespace trazalia::rga
