/*
 * Drives the point-list editing machine SeleccionPuntos through a fake window, then checks the
 * parcel's points, the selection state and what the window was told. PantallaFalsa records every
 * call the machine makes on its screen: enabled buttons, marked rows, refreshes and messages. It
 * answers input prompts from a queue, and an empty queue gives an empty answer. Prueba builds one
 * parcel of numbered points and wires the machine to it, so each test is a series of clicks and
 * commands followed by a read of the point order through numeros(). Clicks name 1-based point
 * rows, the row after the last point is a valid target, and row 0 is not a point row.
 */
#include "edicion/seleccion_puntos.h"

#include "edicion/mensajes_edicion.h"
#include "model/capacidades.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

using namespace trazalia;

namespace {

// Stands in for the window: keeps which buttons are on, which rows are marked, what was
// refreshed and shown, and answers the input boxes from a queue.
class PantallaFalsa : public PantallaPuntos {
public:
    // Keeps the last state sent for each button; a button never sent counts as off in activos().
    void habilitar(BotonPunto boton, bool habilitado) override { botones[boton] = habilitado; }
    // Marks are a set of positions, so marking a row twice or clearing an unmarked one leaves the
    // set as it was.
    void marcarFila(int posicion, bool marcada) override {
        if (marcada)
            marcadas.insert(posicion);
        else
            marcadas.erase(posicion);
    }
    void ponerFilaActual(int posicion) override { filaActual = posicion; }
    void ponerFilas(int n) override { filas = n; }
    // Every listing starts from a cleared grid: the marks go.
    void rellenarRejilla(int posicion) override { anotar("rejilla", posicion); }
    void refrescoCompleto(int posicion) override { anotar("completo", posicion); }
    void refrescoBajada(int posicion) override { anotar("bajada", posicion); }
    void mensaje(const std::string& texto) override { mensajes.push_back(texto); }
    // Logs each prompt as text|title|initial value and pops the next queued answer; once the queue
    // is empty every prompt gets an empty string, which the commands take as a cancel.
    std::string preguntar(const std::string& texto, const std::string& titulo,
                          const std::string& valorInicial) override {
        preguntas.push_back(texto + "|" + titulo + "|" + valorInicial);
        std::string respuesta = respuestas.empty() ? "" : respuestas.front();
        if (!respuestas.empty())
            respuestas.pop_front();
        return respuesta;
    }

    // The buttons switched on, in the order of the button column.
    std::set<BotonPunto> activos() const {
        std::set<BotonPunto> encendidos;
        for (const auto& [boton, habilitado] : botones)
            if (habilitado)
                encendidos.insert(boton);
        return encendidos;
    }

    std::map<BotonPunto, bool> botones;
    std::set<int> marcadas;
    int filaActual = 0;
    int filas = 0;
    // Each refresh as its kind and position, e.g. "completo 5"; tests read back() for the latest
    // one.
    std::vector<std::string> refrescos;
    std::vector<std::string> mensajes;
    std::vector<std::string> preguntas;
    // The front answer is given to the next prompt.
    std::deque<std::string> respuestas;

private:
    // Shared by the three refresh calls: clearing the marks means any mark seen after a refresh
    // was set again afterwards.
    void anotar(const char* que, int posicion) {
        marcadas.clear();
        refrescos.push_back(que + (" " + std::to_string(posicion)));
    }
};

// All the per-row buttons from the BOTONES_FILA table; a plain click on a point enables exactly
// these plus Bloque.
const std::set<BotonPunto> TODOS_FILA(std::begin(BOTONES_FILA), std::end(BOTONES_FILA));

std::set<BotonPunto> filaYBloque() {
    auto botones = TODOS_FILA;
    botones.insert(BotonPunto::Bloque);
    return botones;
}

// One parcel with points numbered 1..n at (100 + i, 200 + i), and the machine over it.
struct Prueba {
    // Neighbouring points differ by 1 on each axis, so the midpoint of points 4 and 5 is (104.5,
    // 204.5).
    explicit Prueba(int puntos) {
        for (int i = 1; i <= puntos; ++i)
            conjunto.actual().puntos.push_back({std::to_string(i), 100.0 + i, 200.0 + i});
    }

    // Joins the current parcel's point numbers with single spaces, so an order after a move, cut
    // or paste reads as e.g. "1 5 6 2 3 4".
    std::string numeros() const {
        std::string texto;
        for (const Punto& p : conjunto.actual().puntos)
            texto += (texto.empty() ? "" : " ") + p.numero;
        return texto;
    }

    ConjuntoParcelas conjunto;
    EstadoSeleccion estado;
    PantallaFalsa pantalla;
    // Declared last because members are built in declaration order: the machine takes references
    // to the three members above, which must exist first.
    SeleccionPuntos seleccion{conjunto, estado, pantalla};
};

} // namespace

TEST(SeleccionPuntos, UnClicSeleccionaMarcaYHabilitaLosBotones) {
    Prueba prueba(5);
    // Clicking a point row selects it, marks only that row, makes it the current row and enables
    // the row buttons plus Bloque.
    prueba.seleccion.clic(3);
    EXPECT_EQ(prueba.estado.filaSeleccionada, 3);
    EXPECT_EQ(prueba.pantalla.marcadas, std::set<int>{3});
    EXPECT_EQ(prueba.pantalla.filaActual, 3);
    EXPECT_EQ(prueba.pantalla.activos(), filaYBloque());
    prueba.seleccion.clic(5);
    EXPECT_EQ(prueba.pantalla.marcadas, std::set<int>{5}); // the mark moves
    // filaResaltada follows the latest click as well.
    EXPECT_EQ(prueba.estado.filaResaltada, 5);
}

TEST(SeleccionPuntos, UnClicBajoLaListaEligeLaFilaSiguienteAlUltimo) {
    Prueba prueba(5);
    // A click past the list, here 40 on five points, lands on row 6, the one after the last point.
    prueba.seleccion.clic(40);
    EXPECT_EQ(prueba.estado.filaSeleccionada, 6);
    EXPECT_EQ(prueba.pantalla.marcadas, std::set<int>{6});
}

TEST(SeleccionPuntos, SinFilaCadaBotonPideUnaYNoCambiaNada) {
    using Comando = void (SeleccionPuntos::*)();
    // Every command bound to a row; each runs on a fresh Prueba so one command's effects cannot
    // reach the next.
    const Comando comandos[] = {
        &SeleccionPuntos::subir,  &SeleccionPuntos::bajar,    &SeleccionPuntos::insertar,
        &SeleccionPuntos::editar, &SeleccionPuntos::eliminar, &SeleccionPuntos::seleccion,
        &SeleccionPuntos::bloque, &SeleccionPuntos::cortar,   &SeleccionPuntos::copiar,
        &SeleccionPuntos::pegar,  &SeleccionPuntos::invertir};
    for (Comando comando : comandos) {
        Prueba prueba(5);
        (prueba.seleccion.*comando)();
        // With no row chosen, each command only shows MENSAJE_SIN_FILA: the points keep their
        // order and nothing is refreshed.
        EXPECT_EQ(prueba.pantalla.mensajes, std::vector<std::string>{MENSAJE_SIN_FILA});
        EXPECT_EQ(prueba.numeros(), "1 2 3 4 5");
        EXPECT_TRUE(prueba.pantalla.refrescos.empty());
    }
}

TEST(SeleccionPuntos, SubirYBajarLlevanElPuntoYLaSeleccion) {
    Prueba prueba(30);
    prueba.seleccion.clic(25);
    // Point 25 moves up twice, from position 25 to 23, and the selection and the mark follow it.
    prueba.seleccion.subir();
    prueba.seleccion.subir();
    // The first "22" in the text is point 22 itself, so the compared tail starts there: 22 25 23
    // 24 and the rest untouched.
    EXPECT_EQ(prueba.numeros().substr(prueba.numeros().find("22")), "22 25 23 24 26 27 28 29 30");
    EXPECT_EQ(prueba.estado.filaSeleccionada, 23);
    EXPECT_EQ(prueba.pantalla.marcadas, std::set<int>{23});
    EXPECT_EQ(prueba.pantalla.activos(), filaYBloque()); // pressed again, it keeps moving
    // Moving down logs the refresh at the point's old position 23 and then selects 24.
    prueba.seleccion.bajar();
    EXPECT_EQ(prueba.pantalla.refrescos.back(), "bajada 23");
    EXPECT_EQ(prueba.estado.filaSeleccionada, 24);
}

TEST(SeleccionPuntos, SubirElPrimeroOBajarElUltimoNoHaceNada) {
    // Each move here has no room: the first point cannot go up, the last cannot go down, and the
    // row after the list holds no point; none of them shows a message.
    Prueba prueba(5);
    prueba.seleccion.clic(1);
    prueba.seleccion.subir();
    prueba.seleccion.clic(5);
    prueba.seleccion.bajar();
    prueba.seleccion.clic(6); // the row after the list
    prueba.seleccion.bajar();
    EXPECT_EQ(prueba.numeros(), "1 2 3 4 5");
    EXPECT_TRUE(prueba.pantalla.mensajes.empty());
    // Clicks on their own log no refresh, so an empty log proves that no move ran.
    EXPECT_TRUE(prueba.pantalla.refrescos.empty());
}

TEST(SeleccionPuntos, EnLaFilaTrasElUltimoSoloPegarYBajar) {
    using Comando = void (SeleccionPuntos::*)();
    // Every row command except bajar and pegar: bajar on that row does nothing silently, as the
    // test above shows, and pegar is what that row is for.
    const Comando comandos[] = {
        &SeleccionPuntos::subir,    &SeleccionPuntos::insertar,  &SeleccionPuntos::editar,
        &SeleccionPuntos::eliminar, &SeleccionPuntos::seleccion, &SeleccionPuntos::bloque,
        &SeleccionPuntos::cortar,   &SeleccionPuntos::copiar,    &SeleccionPuntos::invertir};
    for (Comando comando : comandos) {
        Prueba prueba(5);
        // Row 6 is the row after the five points.
        prueba.seleccion.clic(6);
        (prueba.seleccion.*comando)();
        EXPECT_EQ(prueba.pantalla.mensajes, std::vector<std::string>{MENSAJE_FILA_SIN_PUNTO});
        EXPECT_EQ(prueba.numeros(), "1 2 3 4 5");
        // A refused command leaves no range, block, cut or copy started.
        EXPECT_EQ(prueba.estado.fase, FaseSeleccion::Libre);
        EXPECT_EQ(prueba.estado.retenido, Retenido::Nada);
    }
}

TEST(SeleccionPuntos, InsertarPoneElPuntoMedioConElAnterior) {
    Prueba prueba(12);
    prueba.seleccion.clic(5);
    // Inserting on row 5 adds a point at the midpoint of points 4 and 5, (104.5, 204.5), numbered
    // 13 (one past the 12 points) with a leading space, and pushes old point 5 to index 5.
    prueba.seleccion.insertar();
    const auto& puntos = prueba.conjunto.actual().puntos;
    EXPECT_EQ(puntos[4], (Punto{" 13", 104.5, 204.5}));
    EXPECT_EQ(puntos[5].numero, "5");
    // The grid is sized to 15 rows for the 13 points and refreshed whole from row 5; the selection
    // is dropped and every button goes off.
    EXPECT_EQ(prueba.pantalla.filas, 15);
    EXPECT_EQ(prueba.pantalla.refrescos.back(), "completo 5");
    EXPECT_EQ(prueba.estado.filaSeleccionada, 0);
    EXPECT_TRUE(prueba.pantalla.activos().empty());
}

TEST(SeleccionPuntos, InsertarEnElPrimeroTomaElUltimoComoAnterior) {
    Prueba prueba(4);
    prueba.seleccion.clic(1);
    // On the first point the previous one wraps to the last: the midpoint of (104, 204) and (101,
    // 201) is (102.5, 202.5), numbered 5 for four points.
    prueba.seleccion.insertar();
    EXPECT_EQ(prueba.conjunto.actual().puntos[0], (Punto{" 5", 102.5, 202.5}));
}

TEST(SeleccionPuntos, EditarGuardaLoTecleadoYCancelarDejaElValor) {
    Prueba prueba(5);
    prueba.seleccion.clic(2);
    // Answers for number, X and Y in that order: the letter after 12 is dropped, the empty answer
    // keeps X at 102, and the comma in the Y answer is read as the decimal point.
    prueba.pantalla.respuestas = {"12a", "", "-4470000,5"};
    prueba.seleccion.editar();
    EXPECT_EQ(prueba.conjunto.actual().puntos[1], (Punto{"12", 102, 4470000.5}));
    // Each prompt offers the current value as its initial text, coordinates with a leading space.
    EXPECT_EQ(prueba.pantalla.preguntas,
              (std::vector<std::string>{"Introduce el número de punto|Número de punto|2",
                                        "Introduce la coordenada X|Coordenada X| 102",
                                        "Introduce la coordenada Y|Coordenada Y| 202"}));
    // Editing also clears the selection.
    EXPECT_EQ(prueba.estado.filaSeleccionada, 0);
}

TEST(SeleccionPuntos, RangoDeBorradoConElClicSiguiente) {
    // The second click may land after, on or before the first end; the deleted range does not
    // depend on which end comes first.
    for (int otroExtremo : {7, 3, 1}) {
        Prueba prueba(10);
        prueba.seleccion.clic(3);
        // Starting a range switches its own button off and waits for the closing click.
        prueba.seleccion.seleccion();
        EXPECT_FALSE(prueba.pantalla.botones[BotonPunto::Seleccion]);
        EXPECT_EQ(prueba.estado.fase, FaseSeleccion::RangoPendiente);
        prueba.seleccion.clic(otroExtremo);
        // Clicking 7 deletes points 3 to 7, clicking 3 deletes only point 3, clicking 1 deletes
        // points 1 to 3.
        const char* quedan = otroExtremo == 7   ? "1 2 8 9 10"
                             : otroExtremo == 3 ? "1 2 4 5 6 7 8 9 10"
                                                : "4 5 6 7 8 9 10";
        EXPECT_EQ(prueba.numeros(), quedan);
        EXPECT_EQ(prueba.estado.fase, FaseSeleccion::Libre);
        EXPECT_EQ(prueba.estado.filaSeleccionada, 0);
        EXPECT_TRUE(prueba.pantalla.activos().empty());
    }
}

TEST(SeleccionPuntos, UnaFilaDeTituloNoTerminaUnRango) {
    Prueba prueba(5);
    prueba.seleccion.clic(2);
    prueba.seleccion.seleccion();
    // Row 0 is not a point row, so the click neither deletes nor ends the wait; the later click on
    // 4 deletes points 2 to 4.
    prueba.seleccion.clic(0);
    EXPECT_EQ(prueba.numeros(), "1 2 3 4 5");
    EXPECT_EQ(prueba.estado.fase, FaseSeleccion::RangoPendiente);
    prueba.seleccion.clic(4);
    EXPECT_EQ(prueba.numeros(), "1 5");
}

TEST(SeleccionPuntos, BloqueCortadoYPegadoAlFinal) {
    Prueba prueba(6);
    prueba.seleccion.clic(2);
    // Starting a block switches every button off until its other end is clicked.
    prueba.seleccion.bloque();
    EXPECT_TRUE(prueba.pantalla.activos().empty());
    prueba.seleccion.clic(4);
    // The block spans rows 2 to 4 inclusive, so all three are marked and its size is 3; only
    // Cortar and Invertir apply to it.
    EXPECT_EQ(prueba.pantalla.marcadas, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(prueba.estado.tamanoBloque(), 3);
    EXPECT_EQ(prueba.pantalla.activos(),
              (std::set<BotonPunto>{BotonPunto::Cortar, BotonPunto::Invertir}));

    // Cutting removes the three points and refreshes the whole grid from row 0.
    prueba.seleccion.cortar();
    EXPECT_EQ(prueba.numeros(), "1 5 6");
    EXPECT_EQ(prueba.pantalla.refrescos.back(), "completo 0");
    EXPECT_TRUE(prueba.pantalla.activos().empty());

    prueba.seleccion.clic(4); // the row after the last point
    // With a block held, the row after the last point offers only Pegar.
    EXPECT_EQ(prueba.pantalla.activos(), std::set<BotonPunto>{BotonPunto::Pegar});
    prueba.seleccion.pegar();
    // Pasting on the row after the list appends the block in its cut order and then empties the
    // held block.
    EXPECT_EQ(prueba.numeros(), "1 5 6 2 3 4");
    EXPECT_EQ(prueba.estado.tamanoBloque(), 0);
    EXPECT_FALSE(prueba.estado.modoBloque());
    EXPECT_EQ(prueba.estado.retenido, Retenido::Nada);
    EXPECT_TRUE(prueba.pantalla.activos().empty());
}

TEST(SeleccionPuntos, BloqueDeUnSoloPunto) {
    Prueba prueba(6);
    prueba.seleccion.clic(4);
    prueba.seleccion.bloque();
    // Both ends on the same row make a block of one point.
    prueba.seleccion.clic(4);
    EXPECT_EQ(prueba.pantalla.marcadas, std::set<int>{4});
    EXPECT_EQ(prueba.estado.tamanoBloque(), 1);
}

TEST(SeleccionPuntos, ClicSobreUnBloqueElegidoLoAnulaYElCorteSencilloSigue) {
    Prueba prueba(6);
    prueba.seleccion.clic(2);
    prueba.seleccion.bloque();
    prueba.seleccion.clic(3);
    prueba.seleccion.clic(5); // cancels the block
    EXPECT_EQ(prueba.estado.tamanoBloque(), 0);
    EXPECT_FALSE(prueba.estado.modoBloque());
    EXPECT_EQ(prueba.pantalla.marcadas, std::set<int>{5});
    // After the cancel, the click on 5 acts as a plain selection, so the single-point cut below
    // works on point 5.
    EXPECT_EQ(prueba.pantalla.activos(), filaYBloque());
    prueba.seleccion.cortar();
    prueba.seleccion.clic(1);
    // Pasting on row 1 puts the cut point before point 1.
    prueba.seleccion.pegar();
    EXPECT_EQ(prueba.numeros(), "5 1 2 3 4 6");
}

TEST(SeleccionPuntos, MensajesDeUnBloqueEnMarcha) {
    // Pairs each command with the message it must show while a block is chosen; eliminar and
    // copiar have their own messages.
    struct Caso {
        void (SeleccionPuntos::*comando)();
        const char* mensaje;
    };
    const Caso casos[] = {{&SeleccionPuntos::subir, MENSAJE_BLOQUE_ELEGIDO},
                          {&SeleccionPuntos::bajar, MENSAJE_BLOQUE_ELEGIDO},
                          {&SeleccionPuntos::insertar, MENSAJE_BLOQUE_ELEGIDO},
                          {&SeleccionPuntos::editar, MENSAJE_BLOQUE_ELEGIDO},
                          {&SeleccionPuntos::eliminar, MENSAJE_BLOQUE_ELEGIDO_ELIMINAR},
                          {&SeleccionPuntos::copiar, MENSAJE_SIN_COPIA_BLOQUE},
                          {&SeleccionPuntos::renumerar, MENSAJE_BLOQUE_ELEGIDO}};
    for (const Caso& caso : casos) {
        Prueba prueba(6);
        prueba.seleccion.clic(2);
        prueba.seleccion.bloque();
        // Rows 2 and 3 form the chosen block before each command runs.
        prueba.seleccion.clic(3);
        (prueba.seleccion.*caso.comando)();
        EXPECT_EQ(prueba.pantalla.mensajes, std::vector<std::string>{caso.mensaje});
        EXPECT_EQ(prueba.numeros(), "1 2 3 4 5 6");
    }
}

TEST(SeleccionPuntos, PegarSinNadaCortado) {
    Prueba prueba(4);
    prueba.seleccion.clic(2);
    // Moving point 2 up gives "2 1 3 4"; nothing is cut, so the paste that follows is refused and
    // its button goes off.
    prueba.seleccion.subir();
    prueba.seleccion.pegar();
    EXPECT_EQ(prueba.pantalla.mensajes, std::vector<std::string>{MENSAJE_SIN_CORTE});
    EXPECT_FALSE(prueba.pantalla.botones[BotonPunto::Pegar]);
    EXPECT_EQ(prueba.numeros(), "2 1 3 4");
}

TEST(SeleccionPuntos, PegarUnBloqueSinCortarlo) {
    Prueba prueba(4);
    prueba.seleccion.clic(1);
    prueba.seleccion.bloque();
    prueba.seleccion.clic(2);
    // The enabled buttons before the refused paste, to show that the refusal changes none of them.
    const auto antes = prueba.pantalla.activos();
    prueba.seleccion.pegar();
    EXPECT_EQ(prueba.pantalla.mensajes, std::vector<std::string>{MENSAJE_SIN_CORTE_BLOQUE});
    EXPECT_EQ(prueba.pantalla.activos(), antes);
    EXPECT_EQ(prueba.estado.tamanoBloque(), 2); // the block is still chosen
    EXPECT_EQ(prueba.numeros(), "1 2 3 4");
}

TEST(SeleccionPuntos, CopiarYPegarDuplicaElPunto) {
    Prueba prueba(4);
    prueba.seleccion.clic(2);
    // Copying holds the point without removing it.
    prueba.seleccion.copiar();
    EXPECT_EQ(prueba.estado.retenido, Retenido::Punto);
    prueba.seleccion.clic(5);
    // With a point held, the row after the list offers only Pegar.
    EXPECT_EQ(prueba.pantalla.activos(), std::set<BotonPunto>{BotonPunto::Pegar});
    prueba.seleccion.clic(3); // every click only moves the paste position
    prueba.seleccion.pegar();
    // The copy goes before row 3, giving a second point 2 equal in number and coordinates.
    EXPECT_EQ(prueba.numeros(), "1 2 2 3 4");
    EXPECT_EQ(prueba.conjunto.actual().puntos[2], prueba.conjunto.actual().puntos[1]);
    EXPECT_EQ(prueba.estado.retenido, Retenido::Nada);
    // After pasting, the buffer is reset to a default Punto.
    EXPECT_EQ(prueba.estado.bufferPunto, Punto{});
}

TEST(SeleccionPuntos, ElPuntoCortadoPasaAOtraParcela) {
    Prueba prueba(4);
    prueba.seleccion.clic(3);
    // The cut point is held in the selection state, not in the parcel, so it survives a change of
    // parcel.
    prueba.seleccion.cortar();
    // Adds one empty parcel as parcel 2; the next line makes it current.
    prueba.conjunto.colocarParcelas(2, std::vector<trazalia::Parcela>(1));
    prueba.conjunto.ponerParcelaActual(2);
    prueba.seleccion.clic(1); // the empty parcel's only row
    prueba.seleccion.pegar();
    EXPECT_EQ(prueba.conjunto.parcela(2).puntos, (std::vector<Punto>{{"3", 103, 203}}));
    // Parcel 1 keeps the three points left after the cut.
    EXPECT_EQ(prueba.conjunto.parcela(1).puntos.size(), 3u);
}

TEST(SeleccionPuntos, InvertirConElClicSiguienteOAlMomentoConUnBloque) {
    Prueba prueba(6);
    prueba.seleccion.clic(5);
    // Without a block, reversing waits for a second click to set the other end, with every button
    // off meanwhile.
    prueba.seleccion.invertir();
    EXPECT_TRUE(prueba.pantalla.activos().empty());
    prueba.seleccion.clic(2);
    // Clicking 2 reverses rows 2 to 5 into "1 5 4 3 2 6", refreshed from the clicked row.
    EXPECT_EQ(prueba.numeros(), "1 5 4 3 2 6");
    EXPECT_EQ(prueba.pantalla.refrescos.back(), "completo 2");
    EXPECT_EQ(prueba.estado.fase, FaseSeleccion::Libre);

    prueba.seleccion.clic(1);
    prueba.seleccion.bloque();
    prueba.seleccion.clic(3);
    // With a block chosen, rows 1 to 3 ("1 5 4") are reversed at once and the block is dropped.
    prueba.seleccion.invertir();
    EXPECT_EQ(prueba.numeros(), "4 5 1 3 2 6");
    EXPECT_EQ(prueba.estado.tamanoBloque(), 0);
    EXPECT_FALSE(prueba.estado.modoBloque());
    // Nothing is left waiting: the next click selects as any other.
    prueba.seleccion.clic(2);
    EXPECT_EQ(prueba.pantalla.activos(), filaYBloque());
}

TEST(SeleccionPuntos, InvertirSustituyeAlRangoDeBorradoPendiente) {
    Prueba prueba(6);
    prueba.seleccion.clic(2);
    prueba.seleccion.seleccion();
    // Reversing while a range delete waits takes over the wait, so the next click reverses rows 2
    // to 4 instead of deleting them.
    prueba.seleccion.invertir();
    prueba.seleccion.clic(4);
    EXPECT_EQ(prueba.numeros(), "1 4 3 2 5 6");
    EXPECT_EQ(prueba.estado.fase, FaseSeleccion::Libre);
}

// Whatever waited for a click, the first click on a new drawing only selects.
TEST(SeleccionPuntos, UnDibujoNuevoDejaElClicSiguienteComoUnoCualquiera) {
    using Preparacion = void (*)(SeleccionPuntos&);
    // Each preparation leaves the machine waiting for a click or holding a cut block; captureless
    // lambdas convert to plain function pointers.
    const Preparacion preparaciones[] = {
        [](SeleccionPuntos& s) { s.invertir(); },
        [](SeleccionPuntos& s) { s.seleccion(); },
        [](SeleccionPuntos& s) { s.bloque(); },
        [](SeleccionPuntos& s) {
            s.bloque();
            s.clic(3);
            s.cortar();
        },
    };
    for (Preparacion preparar : preparaciones) {
        Prueba prueba(6);
        prueba.seleccion.clic(2);
        preparar(prueba.seleccion);
        // Starting a new drawing must clear every pending wait and every held point or block.
        prueba.estado.empezarDibujo();
        prueba.seleccion.clic(1);
        EXPECT_EQ(prueba.pantalla.activos(), filaYBloque());
        EXPECT_EQ(prueba.estado.filaSeleccionada, 1);
        EXPECT_EQ(prueba.estado.retenido, Retenido::Nada);
    }
}

TEST(SeleccionPuntos, RenumerarYCancelarRepiteElUltimoInicio) {
    Prueba prueba(4);
    prueba.pantalla.respuestas = {"101"};
    // Renumbers every point from 101; each new number gets a leading space, so numeros() shows two
    // spaces between them.
    prueba.seleccion.renumerar();
    EXPECT_EQ(prueba.numeros(), " 101  102  103  104");
    EXPECT_EQ(prueba.pantalla.preguntas.back(), "Introduce el número inicial|Número de punto|1");
    // Changes one number so that the second call visibly rewrites it.
    prueba.conjunto.actual().puntos[0].numero = "7";
    prueba.seleccion.renumerar(); // cancelled
    // With no answer queued the prompt returns empty, yet the numbers are rewritten from the last
    // start, 101, and the grid is refreshed whole from row 0.
    EXPECT_EQ(prueba.numeros(), " 101  102  103  104");
    EXPECT_EQ(prueba.pantalla.refrescos.back(), "completo 0");
}

TEST(SeleccionPuntos, RenumerarMasAllaDe32767SeRechaza) {
    Prueba prueba(4);
    // Four points from 32765 would end at 32768, one past 32767, so the whole renumbering is
    // refused before any number changes.
    prueba.pantalla.respuestas = {"32765"};
    prueba.seleccion.renumerar();
    EXPECT_EQ(prueba.pantalla.mensajes, std::vector<std::string>{MENSAJE_NUMERO_EXCESIVO});
    EXPECT_EQ(prueba.numeros(), "1 2 3 4");
    // A refused start is not remembered.
    EXPECT_EQ(prueba.estado.numeroInicial, 0);
}

TEST(SeleccionPuntos, RenumerarDejaLaSeleccion) {
    Prueba prueba(4);
    prueba.seleccion.clic(3);
    prueba.pantalla.respuestas = {"1"};
    // Renumbering refreshes the grid, which clears the fake's marks, so the mark on row 3 must be
    // set again afterwards.
    prueba.seleccion.renumerar();
    EXPECT_EQ(prueba.estado.filaSeleccionada, 3);
    EXPECT_EQ(prueba.pantalla.marcadas, std::set<int>{3});
}

TEST(SeleccionPuntos, ConLaVistaDeIslasTodoSeIgnora) {
    Prueba prueba(5);
    prueba.seleccion.clic(2);
    // Set directly on the state after row 2 was selected.
    prueba.estado.vistaIslas = true;
    const auto antes = prueba.pantalla.activos();
    // Every command and the later click must be ignored, with no messages or prompts.
    for (auto comando :
         {&SeleccionPuntos::subir, &SeleccionPuntos::bajar, &SeleccionPuntos::insertar,
          &SeleccionPuntos::editar, &SeleccionPuntos::eliminar, &SeleccionPuntos::seleccion,
          &SeleccionPuntos::bloque, &SeleccionPuntos::cortar, &SeleccionPuntos::copiar,
          &SeleccionPuntos::pegar, &SeleccionPuntos::invertir, &SeleccionPuntos::renumerar})
        (prueba.seleccion.*comando)();
    prueba.seleccion.clic(4);
    EXPECT_EQ(prueba.numeros(), "1 2 3 4 5");
    EXPECT_EQ(prueba.estado.filaSeleccionada, 2);
    EXPECT_EQ(prueba.pantalla.activos(), antes);
    EXPECT_TRUE(prueba.pantalla.mensajes.empty());
    EXPECT_TRUE(prueba.pantalla.preguntas.empty());
}

TEST(SeleccionPuntos, LaParcelaLlenaNoAdmitePegar) {
    // The parcel starts full, so copying works but pasting would pass MAX_PUNTOS and is refused.
    Prueba prueba(MAX_PUNTOS);
    prueba.seleccion.clic(1);
    prueba.seleccion.copiar();
    prueba.seleccion.clic(2);
    prueba.seleccion.pegar();
    EXPECT_EQ(prueba.pantalla.mensajes, std::vector<std::string>{MENSAJE_MAXIMO_PUNTOS});
    EXPECT_EQ(prueba.conjunto.actual().puntos.size(), std::size_t(MAX_PUNTOS));
}
