/*
 * Parses a DXF text drawing as a stream of code/value groups from LectorGruposDxf, holding one
 * group at a time in actual_. recorrer looks for SECTION groups followed by a name. BLOCKS
 * sections fill bloques_ with each block's base point and entities, and ENTITIES sections hand
 * each entity to the receiver together with the blocks read so far. Each entity reader consumes
 * groups up to the next code-0 group and leaves actual_ on it, so the calling loop resumes at the
 * next entity. Outlines read in a plane whose extrusion Z is negative are mirrored once their
 * entity is read.
 */
#include "import/entidades_dxf.h"

#include "import/contornos_sombreado.h"
#include "import/grupos_dxf.h"
#include "model/numeros.h"
#include "model/texto_recortado.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace trazalia {

namespace {

constexpr int CODIGO_ENTIDAD = 0;
constexpr int CODIGO_NOMBRE = 2;
constexpr int CODIGO_CAPA = 8;
constexpr int CODIGO_X = 10;
constexpr int CODIGO_Y = 20;
constexpr int CODIGO_X_FINAL = 11;
constexpr int CODIGO_Y_FINAL = 21;
constexpr int CODIGO_RADIO = 40;
constexpr int CODIGO_ESCALA_X = 41;
// Code 42 is both a polyline vertex's bulge and an INSERT's Y scale; each reader gives it its own
// meaning, so the two names never share a switch.
constexpr int CODIGO_BULGE = 42;
constexpr int CODIGO_ESCALA_Y = 42;
constexpr int CODIGO_ANGULO = 50;
constexpr int CODIGO_ANGULO_FINAL = 51;
constexpr int CODIGO_INDICADORES = 70;
constexpr int CODIGO_VERTICES = 90;
constexpr int CODIGO_EXTRUSION_Z = 230;

// Bit 1 of group 70 marks a closed polyline.
constexpr int POLILINEA_CERRADA = 1;
constexpr int VERTICES_RESERVADOS = 1 << 16; // a damaged count must not reserve gigabytes
constexpr int POLILINEA_MALLA = 16 | 64;     // 3D mesh or polyface mesh: no outline

// An ARC as an open outline from its start to its end, counterclockwise.
TrazoDxf trazoDeArco(double cx, double cy, double radio, double inicio, double fin) {
    // fmod keeps the sign of fin - inicio, so sweeps of zero or less get 360 added and land in (0,
    // 360]: inicio 350, fin 10 gives fmod(-340) = -340, then 20. Equal angles give 360, a full
    // turn.
    double barrido = std::fmod(fin - inicio, 360.0);
    if (barrido <= 0)
        barrido += 360;
    const double a = radianes(inicio);
    const double b = radianes(inicio + barrido);
    // Only the start vertex carries the arc: its bulge is tan(sweep/4), so a 180° sweep gives 1.
    // The end vertex has bulge 0 because the outline is open.
    return {{{cx + radio * std::cos(a), cy + radio * std::sin(a), std::tan(radianes(barrido) / 4)},
             {cx + radio * std::cos(b), cy + radio * std::sin(b), 0}},
            false};
}

// An outline drawn in a plane seen from below (extrusion 0,0,-1) turned into world
// coordinates: X changes sign and arcs turn the other way.
void reflejar(EntidadDxf& entidad) {
    for (TrazoDxf& trazo : entidad.trazos)
        for (VerticeDxf& vertice : trazo.vertices) {
            vertice.x = -vertice.x;
            vertice.bulge = -vertice.bulge;
        }
    // The insertion point itself is left as read; for an INSERT, which has no outlines, only
    // espejoX records the mirror.
    entidad.insercion.espejoX = !entidad.insercion.espejoX;
}

class Analizador {
public:
    Analizador(std::string_view texto, ReceptorEntidades& receptor, const FicheroMapeado* fichero)
        : grupos_(texto, fichero)
        , receptor_(receptor) {
        // Loads the first group so actual_ is ready before recorrer starts.
        avanzar();
    }

    void recorrer();

private:
    // An empty actual_ means the groups ran out; every loop tests it before reading the group.
    void avanzar() { actual_ = grupos_.siguiente(); }
    // True while the current group still belongs to the entity being read; a code-0 group or the
    // end of the groups stops it.
    bool enEntidad() const { return actual_ && actual_->codigo != CODIGO_ENTIDAD; }
    bool esEntidad(std::string_view tipo) const {
        return actual_ && actual_->codigo == CODIGO_ENTIDAD &&
               sinBlancosExteriores(actual_->valor) == tipo;
    }
    // Precondition: actual_ holds a group.
    double numero() const { return valorNumerico(actual_->valor); }

    void leerSeccion(std::string_view nombre);
    void leerBloque();
    std::optional<EntidadDxf> leerEntidad();
    void leerGrupoComun(EntidadDxf& entidad, bool& reflejada);
    void leerLwPolilinea(EntidadDxf& entidad, bool& reflejada);
    void leerPolilinea(EntidadDxf& entidad, bool& reflejada);
    void leerLinea(EntidadDxf& entidad, bool& reflejada);
    void leerArco(EntidadDxf& entidad, bool& reflejada);
    void leerInsercion(EntidadDxf& entidad, bool& reflejada);
    void leerSombreado(EntidadDxf& entidad, bool& reflejada);
    void saltarEntidad(EntidadDxf& entidad, bool& reflejada);

    LectorGruposDxf grupos_;
    std::optional<GrupoDxf> actual_;
    ReceptorEntidades& receptor_;
    BloquesDxf bloques_;
};

void Analizador::recorrer() {
    while (actual_) {
        if (esEntidad("SECTION")) {
            avanzar();
            // A SECTION not followed directly by a code-2 name is passed over, and its groups are
            // skipped one by one until another SECTION.
            if (actual_ && actual_->codigo == CODIGO_NOMBRE) {
                const std::string_view nombre = sinBlancosExteriores(actual_->valor);
                avanzar();
                leerSeccion(nombre);
                // leerSeccion stops on ENDSEC, and the next turn of this loop passes it.
                continue;
            }
        }
        avanzar();
    }
}

// Stops on ENDSEC, or at the end of the groups, and leaves ENDSEC current. Any section other than
// BLOCKS and ENTITIES is skipped group by group, as are the groups between entities (such as
// ENDBLK and its groups).
void Analizador::leerSeccion(std::string_view nombre) {
    while (actual_ && !esEntidad("ENDSEC")) {
        if (nombre == "BLOCKS" && esEntidad("BLOCK")) {
            leerBloque();
        } else if (nombre == "ENTITIES" && actual_->codigo == CODIGO_ENTIDAD) {
            if (const std::optional<EntidadDxf> entidad = leerEntidad())
                receptor_.entidad(*entidad, bloques_);
        } else {
            avanzar();
        }
    }
}

// The BLOCK's own groups give its key (through claveBloque) and its base point. Its entities
// follow until ENDBLK. ENDSEC also ends the block, so a block without ENDBLK does not take in the
// rest of the file.
void Analizador::leerBloque() {
    avanzar();
    std::string nombre;
    BloqueDxf bloque;
    for (; enEntidad(); avanzar()) {
        if (actual_->codigo == CODIGO_NOMBRE)
            nombre = claveBloque(actual_->valor);
        else if (actual_->codigo == CODIGO_X)
            bloque.baseX = numero();
        else if (actual_->codigo == CODIGO_Y)
            bloque.baseY = numero();
    }
    while (actual_ && !esEntidad("ENDBLK") && !esEntidad("ENDSEC"))
        if (std::optional<EntidadDxf> entidad = leerEntidad())
            bloque.entidades.push_back(std::move(*entidad));
    // A later block with the same key, in any case, replaces the earlier one.
    bloques_[nombre] = std::move(bloque);
}

// Reads from the entity's type to the next entity. Views point into the drawing's text, which
// outlives the walk, so block entities may keep them.
std::optional<EntidadDxf> Analizador::leerEntidad() {
    // Precondition: actual_ is the entity's code-0 group.
    EntidadDxf entidad;
    entidad.tipo = sinBlancosExteriores(actual_->valor);
    avanzar();
    bool reflejada = false;
    // Any other type, TEXT among them, gives an entity with its layer and no outline.
    if (entidad.tipo == "LWPOLYLINE")
        leerLwPolilinea(entidad, reflejada);
    else if (entidad.tipo == "POLYLINE")
        leerPolilinea(entidad, reflejada);
    else if (entidad.tipo == "LINE")
        leerLinea(entidad, reflejada);
    else if (entidad.tipo == "ARC")
        leerArco(entidad, reflejada);
    else if (entidad.tipo == "INSERT")
        leerInsercion(entidad, reflejada);
    else if (entidad.tipo == "HATCH")
        leerSombreado(entidad, reflejada);
    else
        saltarEntidad(entidad, reflejada);
    if (reflejada && entidad.tipo != "LINE")
        reflejar(entidad);
    return entidad;
}

// The layer is a view into the text. The last code-230 group decides whether the entity is
// mirrored.
void Analizador::leerGrupoComun(EntidadDxf& entidad, bool& reflejada) {
    if (actual_->codigo == CODIGO_CAPA)
        entidad.capa = actual_->valor;
    else if (actual_->codigo == CODIGO_EXTRUSION_Z)
        reflejada = numero() < 0;
}

void Analizador::saltarEntidad(EntidadDxf& entidad, bool& reflejada) {
    for (; enEntidad(); avanzar())
        leerGrupoComun(entidad, reflejada);
}

// Each code-10 group starts a new vertex, and the code-20 and code-42 groups after it fill that
// vertex; those seen before any code 10 are dropped. For example, 10 1, 20 2, 42 0.5, 10 3, 20 4
// gives (1,2,0.5) and (3,4,0).
void Analizador::leerLwPolilinea(EntidadDxf& entidad, bool& reflejada) {
    TrazoDxf trazo;
    for (; enEntidad(); avanzar()) {
        switch (actual_->codigo) {
        case CODIGO_INDICADORES:
            trazo.cerrado = (enteroDxf(numero()) & POLILINEA_CERRADA) != 0;
            break;
        case CODIGO_VERTICES: // room for what the count announces, within reason
            // A negative count reserves nothing and one over 65536 is capped. Vertices beyond the
            // reserve are still appended.
            trazo.vertices.reserve(std::clamp(enteroDxf(numero()), 0, VERTICES_RESERVADOS));
            break;
        case CODIGO_X:
            trazo.vertices.push_back({numero(), 0, 0});
            break;
        case CODIGO_Y:
            if (!trazo.vertices.empty())
                trazo.vertices.back().y = numero();
            break;
        case CODIGO_BULGE:
            if (!trazo.vertices.empty())
                trazo.vertices.back().bulge = numero();
            break;
        default:
            leerGrupoComun(entidad, reflejada);
        }
    }
    entidad.trazos.push_back(std::move(trazo));
}

// The header's groups come first, so only its layer and its code-230 group count. The vertices'
// own layer and extrusion groups are passed over.
void Analizador::leerPolilinea(EntidadDxf& entidad, bool& reflejada) {
    int indicadores = 0;
    for (; enEntidad(); avanzar()) {
        if (actual_->codigo == CODIGO_INDICADORES)
            indicadores = enteroDxf(numero());
        else
            leerGrupoComun(entidad, reflejada);
    }
    TrazoDxf trazo;
    trazo.cerrado = (indicadores & POLILINEA_CERRADA) != 0;
    // Stops at the first entity that is not a VERTEX. Without SEQEND, that entity stays current
    // for the caller.
    while (esEntidad("VERTEX")) {
        VerticeDxf vertice;
        for (avanzar(); enEntidad(); avanzar()) {
            if (actual_->codigo == CODIGO_X)
                vertice.x = numero();
            else if (actual_->codigo == CODIGO_Y)
                vertice.y = numero();
            else if (actual_->codigo == CODIGO_BULGE)
                vertice.bulge = numero();
        }
        trazo.vertices.push_back(vertice);
    }
    // SEQEND's groups are skipped so the caller resumes at the following entity.
    if (esEntidad("SEQEND"))
        for (avanzar(); enEntidad(); avanzar()) {
        }
    // A mesh's vertices are read but give no outline; the entity is still returned with its layer.
    if ((indicadores & POLILINEA_MALLA) == 0)
        entidad.trazos.push_back(std::move(trazo));
}

void Analizador::leerLinea(EntidadDxf& entidad, bool& reflejada) {
    // Two vertices at 0,0, so any coordinate the file leaves out stays 0.
    TrazoDxf trazo{{{}, {}}, false};
    for (; enEntidad(); avanzar()) {
        switch (actual_->codigo) {
        case CODIGO_X:
            trazo.vertices[0].x = numero();
            break;
        case CODIGO_Y:
            trazo.vertices[0].y = numero();
            break;
        case CODIGO_X_FINAL:
            trazo.vertices[1].x = numero();
            break;
        case CODIGO_Y_FINAL:
            trazo.vertices[1].y = numero();
            break;
        default:
            leerGrupoComun(entidad, reflejada);
        }
    }
    entidad.trazos.push_back(std::move(trazo));
}

void Analizador::leerArco(EntidadDxf& entidad, bool& reflejada) {
    // Missing values stay 0: an ARC with no radius gives an outline of two coincident points.
    double cx = 0, cy = 0, radio = 0, inicio = 0, fin = 0;
    for (; enEntidad(); avanzar()) {
        switch (actual_->codigo) {
        case CODIGO_X:
            cx = numero();
            break;
        case CODIGO_Y:
            cy = numero();
            break;
        case CODIGO_RADIO:
            radio = numero();
            break;
        case CODIGO_ANGULO:
            inicio = numero();
            break;
        case CODIGO_ANGULO_FINAL:
            fin = numero();
            break;
        default:
            leerGrupoComun(entidad, reflejada);
        }
    }
    entidad.trazos.push_back(trazoDeArco(cx, cy, radio, inicio, fin));
}

void Analizador::leerInsercion(EntidadDxf& entidad, bool& reflejada) {
    InsercionDxf& insercion = entidad.insercion;
    for (; enEntidad(); avanzar()) {
        switch (actual_->codigo) {
        case CODIGO_NOMBRE:
            // A view into the text. claveBloque makes it a key when the block is looked up.
            insercion.bloque = sinBlancosExteriores(actual_->valor);
            break;
        case CODIGO_X:
            insercion.x = numero();
            break;
        case CODIGO_Y:
            insercion.y = numero();
            break;
        case CODIGO_ESCALA_X:
            insercion.escalaX = numero();
            break;
        case CODIGO_ESCALA_Y:
            insercion.escalaY = numero();
            break;
        case CODIGO_ANGULO:
            insercion.rotacion = numero();
            break;
        default:
            leerGrupoComun(entidad, reflejada);
        }
    }
}

void Analizador::leerSombreado(EntidadDxf& entidad, bool& reflejada) {
    ContornosSombreado contornos;
    for (; enEntidad(); avanzar()) {
        // Every group is offered to ContornosSombreado as its code and number; a group it does not
        // take is read as a common group.
        if (!contornos.tomar(actual_->codigo, numero()))
            leerGrupoComun(entidad, reflejada);
    }
    // One outline per boundary path replaces anything the entity held.
    entidad.trazos = contornos.terminar();
}

} // namespace

std::string claveBloque(std::string_view nombre) {
    // Trims blanks and upper-cases ASCII letters only, so " Puerta 1 " becomes "PUERTA 1". Other
    // bytes are kept as they are.
    std::string clave(sinBlancosExteriores(nombre));
    for (char& c : clave)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return clave;
}

void recorrerEntidadesDxf(std::string_view texto, ReceptorEntidades& receptor,
                          const FicheroMapeado* fichero) {
    // The Analizador is a temporary, so its bloques_ lasts only for this call. The BloquesDxf
    // handed to the receiver must not be kept after the walk.
    Analizador(texto, receptor, fichero).recorrer();
}

} // namespace trazalia
