// Undo and redo bring the document back exactly, compared through what a project file keeps.
#include "historial/historial.h"

#include "edicion/fusion.h"
#include "edicion/islas_parcela.h"
#include "proyecto/proyecto_rga.h"
#include "support/proyecto_ejemplo.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace trazalia {
namespace {

// The current parcel's index is appended after "#", so undo must also bring back which parcel was
// current.
std::string contenido(const ConjuntoParcelas& conjunto) {
    return codificarProyecto(conjunto).bytes + "#" + std::to_string(conjunto.parcelaActual());
}

// The content alone: which parcel is current is not an edit of its own.
std::string proyecto(const ConjuntoParcelas& conjunto) {
    return codificarProyecto(conjunto).bytes;
}

// deConjunto chooses whether the history snapshots the whole set or only the current parcel.
struct Orden {
    const char* nombre;
    bool deConjunto; // may add, remove or reorder parcels
    std::function<void(ConjuntoParcelas&)> hacer;
};

// The order matters: other tests pick entries 1, 2 and 3 by index, and the last entry, which adds
// parcels, refills the set in the random series; the count must equal the range in the
// instantiation below.
const std::vector<Orden>& ordenes() {
    static const std::vector<Orden> todas = {
        {"quitar el primer punto", false,
         [](ConjuntoParcelas& c) { c.actual().puntos.erase(c.actual().puntos.begin()); }},
        {"mover un punto", false, [](ConjuntoParcelas& c) { c.actual().puntos.back().x += 1.25; }},
        {"renombrar", false, [](ConjuntoParcelas& c) { c.actual().identificativo += "b"; }},
        {"cambiar el sistema", false,
         [](ConjuntoParcelas& c) { c.actual().sistemaReferencia = "ETRS89 HUSO 29"; }},
        {"superficie declarada", false,
         [](ConjuntoParcelas& c) { c.actual().superficieFijada = 77; }},
        {"eliminar las islas", false, [](ConjuntoParcelas& c) { eliminarIslas(c.actual()); }},
        {"decimales", false,
         [](ConjuntoParcelas& c) { c.NumDecimales = c.NumDecimales == 3 ? 2 : 3; }},
        {"edificio", false,
         [](ConjuntoParcelas& c) { c.actual().esEdificio = !c.actual().esEdificio; }},
        {"eliminar la parcela", true, [](ConjuntoParcelas& c) { c.eliminarParcela(); }},
        {"intercambiar parcelas", true, [](ConjuntoParcelas& c) { c.intercambiarParcelas(1, 2); }},
        {"quitar una parcela", true, [](ConjuntoParcelas& c) { c.quitarParcela(c.numParcelas()); }},
        {"fusionar", true, [](ConjuntoParcelas& c) { fusionarParcelas(c, 1, 2); }},
        {"añadir parcelas", true,
         [](ConjuntoParcelas& c) {
             // Built once, then copied into the set each time the command runs.
             static const Parcela nueva = prueba::proyectoCompleto().parcela(1);
             c.colocarParcelas(c.numParcelas() + 1, {nueva});
         }},
    };
    return todas;
}

void empezar(Historial& historial, const ConjuntoParcelas& conjunto, const Orden& orden) {
    if (orden.deConjunto)
        historial.empezarConjunto(conjunto, orden.nombre);
    else
        historial.empezarParcela(conjunto, conjunto.parcelaActual(), orden.nombre);
}

class CadaOrden : public testing::TestWithParam<std::size_t> {};

// The edit starts on parcel 2 and undo runs with parcel 1 current, so matching antes proves that
// undo restores parcel 2 as current.
TEST_P(CadaOrden, SeDeshaceYSeRehace) {
    const Orden& orden = ordenes()[GetParam()];
    ConjuntoParcelas conjunto = prueba::proyectoCompleto();
    conjunto.ponerParcelaActual(2);
    const std::string antes = contenido(conjunto);
    Historial historial;
    empezar(historial, conjunto, orden);
    orden.hacer(conjunto);
    ASSERT_TRUE(historial.terminar(conjunto)) << orden.nombre;
    const std::string despues = contenido(conjunto);
    // An edit that changed nothing would make the undo check pass trivially.
    ASSERT_NE(antes, despues);
    EXPECT_EQ(historial.queDeshacer(), orden.nombre);

    conjunto.ponerParcelaActual(1); // the user looked at another parcel meanwhile
    historial.deshacer(conjunto);
    EXPECT_EQ(contenido(conjunto), antes);
    // Only one step was recorded, so nothing is left to undo after it.
    EXPECT_FALSE(historial.puedeDeshacer());
    EXPECT_EQ(historial.queRehacer(), orden.nombre);
    historial.rehacer(conjunto);
    EXPECT_EQ(contenido(conjunto), despues);
}

// Range excludes its end: 0 to 12, one instance per command.
INSTANTIATE_TEST_SUITE_P(Historial, CadaOrden, testing::Range<std::size_t>(0, 13),
                         [](const auto& info) { return "orden" + std::to_string(info.param); });

TEST(Historial, UnaOrdenQueNoCambiaNadaNoEsUnPaso) {
    ConjuntoParcelas conjunto = prueba::proyectoCompleto();
    Historial historial;
    historial.empezarParcela(conjunto, 1, "elegir la parcela 3");
    conjunto.ponerParcelaActual(3);
    // Only the current parcel changed, which is not an edit, so terminar records no step and the
    // version stays 0.
    EXPECT_FALSE(historial.terminar(conjunto));
    EXPECT_FALSE(historial.puedeDeshacer());
    EXPECT_EQ(historial.version(), 0u);
}

TEST(Historial, UnPasoNuevoQuitaLoQueSePodiaRehacerYLaVersionVuelveConElDeshacer) {
    ConjuntoParcelas conjunto = prueba::proyectoCompleto();
    Historial historial;
    const auto hacer = [&](const Orden& orden) {
        empezar(historial, conjunto, orden);
        orden.hacer(conjunto);
        historial.terminar(conjunto);
    };
    hacer(ordenes()[1]);
    const auto guardada = historial.version();
    hacer(ordenes()[2]);
    // A new step after undo makes the version differ from the one saved, even though the step
    // count is the same.
    EXPECT_NE(historial.version(), guardada);
    historial.deshacer(conjunto);
    EXPECT_EQ(historial.version(), guardada);
    hacer(ordenes()[3]);
    EXPECT_FALSE(historial.puedeRehacer());
    EXPECT_NE(historial.version(), guardada);
}

// A name typed key after key is one step, and a step of another kind ends the group.
TEST(Historial, UnNombreTecleadoSeDeshaceDeUnaVez) {
    ConjuntoParcelas conjunto = prueba::proyectoCompleto();
    const std::string antes = proyecto(conjunto);
    Historial historial;
    const auto teclear = [&](char letra) {
        historial.empezarParcela(conjunto, 1, "cambiar el nombre");
        conjunto.parcela(1).identificativo += letra;
        // With true, a step with the same name as the one before it joins that step, so three keys
        // make one step and redo brings back the same version.
        historial.terminar(conjunto, true);
    };
    for (char letra : std::string("ABC"))
        teclear(letra);
    const auto version = historial.version();
    EXPECT_EQ(historial.pasos(), 1u);
    historial.deshacer(conjunto);
    EXPECT_EQ(proyecto(conjunto), antes);
    historial.rehacer(conjunto);
    EXPECT_EQ(historial.version(), version);

    historial.empezarParcela(conjunto, 1, "superficie declarada");
    conjunto.parcela(1).superficieFijada = 5;
    // A differently named step ends the group, and the next key starts a new one: three steps.
    historial.terminar(conjunto, true);
    teclear('D');
    EXPECT_EQ(historial.pasos(), 3u);
}

// Hundreds of commands at random, on random parcels, undone back to the start and redone to
// the end; the parcel on screen changes between them.
TEST(Historial, UnaSerieLargaSeDeshaceHastaElPrincipio) {
    ConjuntoParcelas conjunto = prueba::proyectoCompleto();
    const std::string inicio = proyecto(conjunto);
    Historial historial;
    std::mt19937 azar(20261213);
    std::vector<std::string> estados{inicio};
    // States are recorded only when terminar reports a step, so each one lines up with one undo.
    for (int i = 0; i < 500; ++i) {
        // The commands act on a parcel with points; parcels are added whenever fewer than
        // three such are left to merge or remove.
        std::vector<int> conPuntos;
        for (int n = 1; n <= conjunto.numParcelas(); ++n)
            if (conjunto.parcela(n).puntos.size() >= 2)
                conPuntos.push_back(n);
        const Orden& orden =
            conPuntos.size() < 3 ? ordenes().back() : ordenes()[azar() % ordenes().size()];
        // Parcel 1 is the fallback when none has two points, and the add command then runs.
        conjunto.ponerParcelaActual(conPuntos.empty() ? 1 : conPuntos[azar() % conPuntos.size()]);
        empezar(historial, conjunto, orden);
        orden.hacer(conjunto);
        if (historial.terminar(conjunto))
            estados.push_back(proyecto(conjunto));
    }
    // At least 100 steps, so the walk back covers a long history.
    ASSERT_GE(historial.pasos(), 100u);
    for (std::size_t k = estados.size() - 1; k > 0; --k) {
        ASSERT_EQ(proyecto(conjunto), estados[k]) << k;
        historial.deshacer(conjunto);
    }
    EXPECT_EQ(proyecto(conjunto), inicio);
    EXPECT_FALSE(historial.puedeDeshacer());
    while (historial.puedeRehacer())
        historial.rehacer(conjunto);
    EXPECT_EQ(proyecto(conjunto), estados.back());
}

// A parcel of 5000 points edited again and again: the oldest steps go, the memory stays
// within the budget and the newest steps still undo.
TEST(Historial, LaMemoriaNoPasaDelLimite) {
    ConjuntoParcelas conjunto;
    conjunto.actual().puntos.resize(MAX_PUNTOS, Punto{"  1234", 440000.125, 4470000.5});
    // 8 << 20 is 8,388,608 bytes.
    const std::size_t limite = 8u << 20;
    Historial historial(limite);
    for (int i = 0; i < 300; ++i) {
        historial.empezarParcela(conjunto, 1, "mover");
        // Step i moves point i, so each step's snapshot differs from the others.
        conjunto.actual().puntos[std::size_t(i)].x += 1;
        ASSERT_TRUE(historial.terminar(conjunto));
        ASSERT_LE(historial.memoria(), limite);
    }
    EXPECT_LT(historial.pasos(), 300u);
    EXPECT_GT(historial.pasos(), 10u);
    historial.deshacer(conjunto);
    // Point 299 was moved by the last step, so one undo brings back its starting x.
    EXPECT_EQ(conjunto.actual().puntos[299].x, 440000.125);
}

} // namespace
} // namespace trazalia
