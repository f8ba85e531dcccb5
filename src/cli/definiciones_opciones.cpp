/*
 * Defines the command-line options as rows of one constant table. Each row gives the option's
 * name, whether it takes a value, whether it may repeat, a bit mask of the orders it may be given
 * with, and a plain function that checks the value and stores it in Opciones. A lookup by exact
 * name returns a pointer into that table, and admiteOrden tests the order's bit in the row's mask.
 * Each store function returns nothing when it accepts the value, and otherwise a Spanish message,
 * mostly built by noValido from the accepted values.
 */
#include "definiciones_opciones.h"

#include "edificio/codigos_edificio.h"
#include "gml/sistema_referencia.h"
#include "import/forma_lectura.h"
#include "import/formato_puntos.h"
#include "salidas/puntos/fichero_puntos.h"
#include "valores.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using trazalia::CodigoEdificio;

// Each order becomes one bit of an unsigned mask, so an order's value must stay below the bit
// width of unsigned.
constexpr unsigned bit(Orden orden) {
    return 1u << static_cast<unsigned>(orden);
}

// Sets only the low eight bits, so it admits an order only while that order's value is below 8.
constexpr unsigned TODAS = 0xFFu;
constexpr unsigned GML = bit(Orden::Gml);
// rga takes the building data as well, since the project file stores it.
constexpr unsigned DATOS_EDIFICIO = bit(Orden::Edificio) | bit(Orden::Rga);
// The orders that print their result to standard output and can print it as JSON.
constexpr unsigned CON_JSON = bit(Orden::Leer) | bit(Orden::Superficie) | bit(Orden::Comprobar);
// The orders that work on the parcel GML, so both accept --individual and --general.
constexpr unsigned FICHERO_GML = bit(Orden::Gml) | bit(Orden::Comprobar);
// The orders whose output the geometry check can hold back, and so the only ones that take
// --sin-comprobar.
constexpr unsigned COMPROBADAS = bit(Orden::Gml) | bit(Orden::Edificio);

using Aplicar = std::optional<std::string> (*)(Opciones&, std::string_view);

// For example, noValido("--decimales", "4", "2 o 3") gives: Valor no válido para --decimales: «4»
// (2 o 3).
std::string noValido(std::string_view opcion, std::string_view valor, std::string_view admitidos) {
    return "Valor no válido para " + std::string(opcion) + ": «" + std::string(valor) + "» (" +
           std::string(admitidos) + ")";
}

// "a", "b" o "c": the values an option takes, each quoted, and what else it takes.
std::string admitidos(const std::vector<std::string_view>& nombres,
                      std::vector<std::string> otros = {}) {
    // Names are quoted and the other values are not. The result starts from the first entry, so at
    // least one name or other value must be given.
    std::vector<std::string> todos;
    for (std::string_view nombre : nombres)
        todos.push_back("\"" + std::string(nombre) + "\"");
    todos.insert(todos.end(), otros.begin(), otros.end());
    std::string texto = todos.front();
    for (std::size_t i = 1; i < todos.size(); ++i)
        texto += (i + 1 == todos.size() ? " o " : ", ") + todos[i];
    return texto;
}

std::optional<std::string> tipo(Opciones& o, std::string_view valor) {
    // Stores the upper-case form that passed the check, since later code compares the type against
    // "RGA" and "GML".
    const std::string elegido = mayusculas(valor);
    if (elegido != "TXT" && elegido != "DXF" && elegido != "GML" && elegido != "RGA")
        return noValido("--tipo", valor, "TXT, DXF, GML o RGA");
    o.tipo = elegido;
    return std::nullopt;
}

std::optional<std::string> formato(Opciones& o, std::string_view valor) {
    // The automatic format, or one of the known point formats. When the value is refused, the
    // message lists each known format quoted, with the automatic one last.
    if (valor != trazalia::FORMATO_AUTOMATICO && trazalia::buscarFormatoPuntos(valor) == nullptr)
        return noValido("--formato", valor,
                        admitidos(trazalia::nombresFormatosPuntos(),
                                  {std::string(trazalia::FORMATO_AUTOMATICO)}));
    o.formato = valor;
    return std::nullopt;
}

// Takes no value; the table marks it as an option without one.
std::optional<std::string> comaDecimal(Opciones& o, std::string_view) {
    o.comaDecimal = true;
    return std::nullopt;
}

std::optional<std::string> formatoSalida(Opciones& o, std::string_view valor) {
    // Only two formats can be written, whatever --formato reads.
    if (valor != trazalia::FORMATO_PUNTOS_BLANCOS && valor != trazalia::FORMATO_PUNTOS_COMAS)
        return noValido("--formato-salida", valor, "\"N X Y ..\" o \"N,X,Y\"");
    o.formatoSalida = valor;
    return std::nullopt;
}

// --parcela N and --individual N name the same parcel; given both, they must agree.
std::optional<std::string> ponerParcela(Opciones& o, std::string_view opcion,
                                        std::string_view valor) {
    // Both options pass through here, so their order does not matter: "--parcela 2 --individual 2"
    // is accepted, while "--parcela 2 --individual 3" is refused either way round.
    const auto numero = enteroPositivo(valor);
    if (!numero)
        return noValido(opcion, valor, "un número de parcela, desde 1");
    // Only a second, different number is refused, so repeating the same number is accepted.
    if (o.parcela && *o.parcela != *numero)
        return "--parcela y --individual nombran parcelas distintas";
    o.parcela = numero;
    return std::nullopt;
}

std::optional<std::string> parcela(Opciones& o, std::string_view valor) {
    return ponerParcela(o, "--parcela", valor);
}

std::optional<std::string> individual(Opciones& o, std::string_view valor) {
    // general checks the same pair from its side, so the clash is caught whichever of the two
    // options comes first.
    if (o.general)
        return "Se pide a la vez el GML individual y el general";
    o.individual = true;
    return ponerParcela(o, "--individual", valor);
}

std::optional<std::string> general(Opciones& o, std::string_view) {
    if (o.individual)
        return "Se pide a la vez el GML individual y el general";
    o.general = true;
    return std::nullopt;
}

std::optional<std::string> sistema(Opciones& o, std::string_view valor) {
    // Accepted only when codigoEpsg knows the name. The name is stored as the user typed it.
    if (!trazalia::codigoEpsg(valor))
        return noValido("--sistema", valor, admitidos(trazalia::nombresSistemasReferencia()));
    o.sistema = valor;
    return std::nullopt;
}

std::optional<std::string> decimales(Opciones& o, std::string_view valor) {
    // Only the exact texts "2" and "3" are accepted; "2.0" or " 3" is refused.
    if (valor != "2" && valor != "3")
        return noValido("--decimales", valor, "2 o 3");
    o.decimales = valor == "2" ? 2 : 3;
    return std::nullopt;
}

std::optional<std::string> redondeo(Opciones& o, std::string_view valor) {
    // siNo gives no value for text it does not accept, and that refuses the option.
    const auto si = siNo(valor);
    if (!si)
        return noValido("--redondeo", valor, "si o no");
    o.redondeoEntero = *si;
    return std::nullopt;
}

std::optional<std::string> referencia(Opciones& o, std::string_view valor) {
    // The true flag marks a cadastral reference. Each use appends one entry, so the order of the
    // options on the command line decides which parcel gets which name. This option and
    // --identificativo are the only rows marked repetible.
    o.nombres.push_back({true, std::string(valor)});
    return std::nullopt;
}

std::optional<std::string> identificativo(Opciones& o, std::string_view valor) {
    o.nombres.push_back({false, std::string(valor)});
    return std::nullopt;
}

// A pointer to a member as a template argument makes one capture-free function per field, which
// fits the plain function pointer stored in the table.
template <std::optional<std::string> Opciones::*campo>
std::optional<std::string> texto(Opciones& o, std::string_view valor) {
    o.*campo = std::string(valor);
    return std::nullopt;
}

std::optional<std::string> superficieDeclarada(Opciones& o, std::string_view valor) {
    // The result is stored before the check, so a refused value leaves the field empty, and the
    // call is refused anyway.
    o.superficieDeclarada = numeroDecimal(valor);
    if (!o.superficieDeclarada)
        return noValido("--superficie-declarada", valor, "metros cuadrados, como 1234.5");
    return std::nullopt;
}

std::optional<std::string> fecha(Opciones& o, std::string_view valor) {
    // When no date is given, conversor uses the current time in its place.
    o.fecha = marcaTiempo(valor);
    if (!o.fecha)
        return noValido("--fecha", valor, "AAAA-MM-DDThh:mm:ss, como 2024-03-05T09:07:03");
    return std::nullopt;
}

std::optional<std::string> sobre(Opciones& o, std::string_view valor) {
    if (valor != "entrega" && valor != "wfs")
        return noValido("--sobre", valor, "entrega o wfs");
    // Only the two texts "entrega" and "wfs" are accepted, in lower case.
    o.sobre = valor == "wfs" ? trazalia::SobreGml::Wfs : trazalia::SobreGml::Entrega;
    return std::nullopt;
}

std::optional<std::string> json(Opciones& o, std::string_view) {
    o.json = true;
    return std::nullopt;
}

std::optional<std::string> todas(Opciones& o, std::string_view) {
    o.todas = true;
    return std::nullopt;
}

std::optional<std::string> altura(Opciones& o, std::string_view valor) {
    o.altura = numeroDecimal(valor);
    // Zero is accepted and any negative height is refused: "0" passes, "-1.5" does not.
    if (!o.altura || *o.altura < 0)
        return noValido("--altura", valor, "la altura del número de punto, como 1.5");
    return std::nullopt;
}

// A list entry as the building window shows it, given by its text or by the code the
// building file carries.
std::optional<std::string> entradaLista(std::span<const CodigoEdificio> tabla,
                                        std::string_view opcion, std::string_view valor,
                                        std::optional<std::string>& destino) {
    // The first table entry whose shown text or code matches wins, and the match is exact,
    // capitals included. For example, "Funcional" and "functional" both pick the same condition.
    for (const CodigoEdificio& entrada : tabla) {
        if (valor == entrada.mostrado) {
            destino = std::string(entrada.mostrado);
            return std::nullopt;
        }
        if (valor == entrada.codigo) {
            // A value given by its code is stored as the text that textoDeCodigo returns for that
            // code, so the building form always gets the text it shows.
            destino = trazalia::textoDeCodigo(tabla, entrada.codigo);
            return std::nullopt;
        }
    }
    // The refusal lists each entry as "shown (code)", separated by commas.
    std::string admitidos;
    for (const CodigoEdificio& entrada : tabla)
        admitidos += (admitidos.empty() ? "" : ", ") + std::string(entrada.mostrado) + " (" +
                     std::string(entrada.codigo) + ")";
    return noValido(opcion, valor, admitidos);
}

std::optional<std::string> condicion(Opciones& o, std::string_view valor) {
    return entradaLista(trazalia::CONDICIONES_CONSTRUCCION, "--condicion", valor,
                        o.edificio.condicion);
}

std::optional<std::string> uso(Opciones& o, std::string_view valor) {
    return entradaLista(trazalia::USOS_EDIFICIO, "--uso", valor, o.edificio.uso);
}

template <std::optional<std::string> OpcionesEdificio::*campo>
std::optional<std::string> datoEdificio(Opciones& o, std::string_view valor) {
    // These values are stored unchecked. guardarEdificio in documento.cpp checks them through the
    // building form, and refuses them there with the Uso code.
    o.edificio.*campo = std::string(valor);
    return std::nullopt;
}

std::optional<std::string> piscina(Opciones& o, std::string_view valor) {
    o.edificio.piscina = siNo(valor);
    if (!o.edificio.piscina)
        return noValido("--piscina", valor, "si o no");
    return std::nullopt;
}

template <std::string Opciones::*campo>
std::optional<std::string> capa(Opciones& o, std::string_view valor) {
    // An empty name or one made only of spaces is refused. Other blank characters, such as a tab,
    // pass.
    if (valor.find_first_not_of(' ') == std::string_view::npos)
        return "Falta el nombre de la capa";
    o.*campo = std::string(valor);
    return std::nullopt;
}

std::optional<std::string> sinComprobar(Opciones& o, std::string_view) {
    o.sinComprobar = true;
    return std::nullopt;
}

std::optional<std::string> salida(Opciones& o, std::string_view valor) {
    // An empty -o is refused here because an empty path could name neither a file nor a folder.
    if (valor.empty())
        return "Falta el valor de -o";
    o.salida = std::string(valor);
    return std::nullopt;
}

// Options without a value are named once and take no argument. Options with a value take the next
// argument or the text after "=", as leerArgumentos describes.
constexpr std::array DEFINICIONES{
    DefinicionOpcion{"-o", true, false, TODAS, salida},
    DefinicionOpcion{"--tipo", true, false, TODAS, tipo},
    DefinicionOpcion{"--formato", true, false, TODAS, formato},
    DefinicionOpcion{"--coma-decimal", false, false, TODAS, comaDecimal},
    DefinicionOpcion{"--formato-salida", true, false, bit(Orden::Puntos), formatoSalida},
    DefinicionOpcion{"--islas", true, false, TODAS, texto<&Opciones::islas>},
    DefinicionOpcion{"--capa", true, false, TODAS, capa<&Opciones::capa>},
    DefinicionOpcion{"--capa-islas", true, false, TODAS, capa<&Opciones::capaIslas>},
    DefinicionOpcion{"--parcela", true, false, TODAS, parcela},
    DefinicionOpcion{"--individual", true, false, FICHERO_GML, individual},
    DefinicionOpcion{"--general", false, false, FICHERO_GML, general},
    DefinicionOpcion{"--sin-comprobar", false, false, COMPROBADAS, sinComprobar},
    DefinicionOpcion{"--sistema", true, false, TODAS, sistema},
    DefinicionOpcion{"--decimales", true, false, TODAS, decimales},
    DefinicionOpcion{"--redondeo", true, false, TODAS, redondeo},
    DefinicionOpcion{"--referencia", true, true, TODAS, referencia},
    DefinicionOpcion{"--identificativo", true, true, TODAS, identificativo},
    DefinicionOpcion{"--referencias", true, false, TODAS, texto<&Opciones::ficheroReferencias>},
    DefinicionOpcion{"--identificativos", true, false, TODAS,
                     texto<&Opciones::ficheroIdentificativos>},
    DefinicionOpcion{"--superficie-declarada", true, false, TODAS, superficieDeclarada},
    DefinicionOpcion{"--fecha", true, false, GML, fecha},
    DefinicionOpcion{"--sobre", true, false, GML, sobre},
    DefinicionOpcion{"--json", false, false, CON_JSON, json},
    DefinicionOpcion{"--todas", false, false, bit(Orden::Dxf), todas},
    DefinicionOpcion{"--altura", true, false, bit(Orden::Dxf), altura},
    DefinicionOpcion{"--peticionario", true, false, DATOS_EDIFICIO, texto<&Opciones::peticionario>},
    DefinicionOpcion{"--condicion", true, false, DATOS_EDIFICIO, condicion},
    DefinicionOpcion{"--fecha-comienzo", true, false, DATOS_EDIFICIO,
                     datoEdificio<&OpcionesEdificio::fechaComienzo>},
    DefinicionOpcion{"--fecha-final", true, false, DATOS_EDIFICIO,
                     datoEdificio<&OpcionesEdificio::fechaFinal>},
    DefinicionOpcion{"--uso", true, false, DATOS_EDIFICIO, uso},
    DefinicionOpcion{"--inmuebles", true, false, DATOS_EDIFICIO,
                     datoEdificio<&OpcionesEdificio::inmuebles>},
    DefinicionOpcion{"--viviendas", true, false, DATOS_EDIFICIO,
                     datoEdificio<&OpcionesEdificio::viviendas>},
    DefinicionOpcion{"--plantas", true, false, DATOS_EDIFICIO,
                     datoEdificio<&OpcionesEdificio::plantas>},
    DefinicionOpcion{"--superficie-construida", true, false, DATOS_EDIFICIO,
                     datoEdificio<&OpcionesEdificio::superficie>},
    DefinicionOpcion{"--precision", true, false, DATOS_EDIFICIO,
                     datoEdificio<&OpcionesEdificio::precision>},
    DefinicionOpcion{"--piscina", true, false, DATOS_EDIFICIO, piscina},
};

} // namespace

const DefinicionOpcion* buscarDefinicionOpcion(std::string_view nombre) {
    // A linear search by exact name, capitals included. It returns a pointer into the constant
    // table, which stays valid for the whole run.
    const auto encontrada = std::ranges::find(DEFINICIONES, nombre, &DefinicionOpcion::nombre);
    return encontrada == DEFINICIONES.end() ? nullptr : &*encontrada;
}

bool admiteOrden(const DefinicionOpcion& definicion, Orden orden) {
    // For example, --todas with the dxf order gives true, and with gml gives false.
    return (definicion.ordenes & bit(orden)) != 0;
}
