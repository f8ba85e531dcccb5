// What fuzzing the readers found, each kept as a case of the reader it broke. The inputs that
// found them are in tests/fuzz/corpus/<target>/regresion-*, which every fuzz run replays first.
#include "ayuda/lector_rtf.h"

#include <gtest/gtest.h>

#include <string>

namespace trazalia {
namespace {

// A paragraph or row still open when the document's group closes took its properties from a
// group stack already emptied: a read past the end of the stack.
TEST(HallazgosFuzz, ElUltimoParrafoSinMarcaTomaLaDisposicionDelDocumento) {
    struct Caso {
        const char* rtf;
        DisposicionRtf disposicion;
        bool fila;
        std::vector<int> bordes;
    };
    using A = AlineacionRtf;
    const Caso casos[] = {
        {R"({\rtf1 sin marca})", {}, false, {}},
        {R"({\rtf1\qc\li720\fi-360\sb120\sa60 centrado})",
         {A::centro, 720, -360, 120, 60},
         false,
         {}},
        {R"({\rtf1\qr{\b negrita} derecha})", {A::derecha, 0, 0, 0, 0}, false, {}},
        {R"({\rtf1\trowd\trleft300\cellx1000\cellx2000\intbl a\cell b\cell})",
         {A::izquierda, 300, 0, 0, 0},
         true,
         {1000, 2000}},
    };
    for (const Caso& caso : casos) {
        const DocumentoRtf documento = leerRtf(caso.rtf);
        ASSERT_EQ(documento.parrafos.size(), 1u) << caso.rtf;
        const ParrafoRtf& parrafo = documento.parrafos[0];
        EXPECT_EQ(parrafo.disposicion, caso.disposicion) << caso.rtf;
        EXPECT_EQ(parrafo.filaTabla, caso.fila) << caso.rtf;
        EXPECT_EQ(parrafo.bordesCeldas, caso.bordes) << caso.rtf;
    }
}

} // namespace
} // namespace trazalia
