/*
 * The PrintTo overloads sit in namespace trazalia beside the types they print, so gtest finds them
 * by argument-dependent lookup whenever it shows a failed comparison. leer forwards to
 * leerPuntosTextoDeContenido with Normal mode unless told otherwise. informa and rechaza build
 * expected notices for comparison.
 */
#pragma once

// What the tests of the point reader share: failures that show texts and coordinates rather
// than bytes, and a read from bytes in memory.

#include "import/lector_puntos.h"
#include "model/numeros.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

inline void PrintTo(const Punto& p, std::ostream* os) {
    *os << "{\"" << p.numero << "\", " << textoExacto(p.x) << ", " << textoExacto(p.y) << "}";
}
inline void PrintTo(const Aviso& a, std::ostream* os) {
    *os << "{\"" << a.texto << "\", \"" << a.titulo << "\", " << static_cast<int>(a.tipo) << "}";
}
inline void PrintTo(const Isla& i, std::ostream* os) {
    *os << "{" << i.inicio << ", " << i.fin << ", \"" << i.referencia << "\"}";
}
inline void PrintTo(const Parcela& p, std::ostream* os) {
    *os << p.puntos.size() << " puntos, " << p.islas.size() << " islas, " << p.puntosIslas.size()
        << " puntos de islas, inicioCargados " << p.inicioCargados;
}
inline void PrintTo(const FormaEncontrada& f, std::ostream* os) {
    *os << describirForma(f) << (f.utm ? "" : " (no UTM)");
}

namespace prueba {

using Puntos = std::vector<Punto>;

inline ResultadoLectura leer(ConjuntoParcelas& conjunto, std::string_view contenido,
                             FormaLectura forma, ModoLectura modo = ModoLectura::Normal) {
    return leerPuntosTextoDeContenido(conjunto, contenido, forma, modo);
}

// informa and rechaza differ only in the Tipo they set; both leave the title empty, so they equal
// only notices without a title.
inline Aviso informa(std::string texto) {
    return {std::move(texto), "", Aviso::Tipo::Informacion};
}

inline Aviso rechaza(std::string texto) {
    return {std::move(texto), "", Aviso::Tipo::Normal};
}

} // namespace prueba
} // namespace trazalia
