/*
 * Feeds libxml2's streaming reader through a read callback that checks each block of bytes before
 * handing it over, and turns the reader's nodes into a flat walk of Inicio, Texto and Fin. Estado
 * holds the source (a view of memory or an open file), the running checks, the first fault and a
 * queue of nodes already decided but not yet given. siguiente drains that queue before reading on,
 * atributo looks at the current element without moving past it, and saltar jumps past an element
 * while queueing its Fin. Once a fault is recorded it is kept: every later read returns -1 and
 * siguiente gives nothing.
 */
#include "gml/xml_seguro.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <deque>
#include <fstream>

namespace trazalia {

namespace {

constexpr std::string_view DOCTYPE = "<!DOCTYPE";

// e.g. conLinea("x", 7) gives "x (línea 7).".
std::string conLinea(std::string texto, int linea) {
    return texto + " (línea " + std::to_string(linea) + ").";
}

// What the library found, told in the user's words.
std::string causaXml(int codigo) {
    // Only the codes named here get a cause of their own; any other code falls to the default
    // wording, including XML_ERR_OK, which siguiente and saltar pass when the reader fails without
    // having reported an error.
    switch (codigo) {
    case XML_ERR_DOCUMENT_EMPTY:
        return "el fichero está vacío";
    case XML_ERR_DOCUMENT_END: // what a streaming read also says of a file cut short
        return "el fichero termina antes de cerrar sus elementos, o sigue después del final del "
               "documento";
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_GT_REQUIRED:
    case XML_ERR_LTSLASH_REQUIRED:
        return "el fichero termina antes de cerrar sus elementos, o una etiqueta está a medias";
    case XML_ERR_TAG_NAME_MISMATCH:
        return "una etiqueta de cierre no corresponde a la que está abierta";
    case XML_ERR_UNSUPPORTED_ENCODING:
        return "la codificación que declara no se conoce";
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
        return "tiene caracteres que no son de la codificación que declara";
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
        return "nombra una entidad que no existe";
    case XML_ERR_ENTITY_LOOP:
        return "tiene entidades que se expanden sin fin";
    default:
        return "no es un XML bien formado";
    }
}

std::string mensajeXml(int codigo, int linea) {
    return conLinea("El fichero GML no se puede leer: " + causaXml(codigo), linea);
}

} // namespace

// The bytes go to the library through read(), which checks them on the way: a DOCTYPE and an
// overlong run stop the read before the library holds them.
struct LectorXml::Estado {
    std::string_view memoria;
    std::size_t posicion = 0;
    std::optional<std::ifstream> fichero;

    std::size_t tramo = 0;        // characters since the last '<'
    std::size_t coincidencia = 0; // characters of DOCTYPE matched so far
    int linea = 1;

    xmlTextReaderPtr lector = nullptr;
    std::string fallo;
    std::deque<NodoXml> pendientes;
    bool posicionado = false; // the library already stands on the next node

    // Copies up to capacidad bytes from whichever source was set; at the end of the data it
    // returns 0, which the library takes as the end of input. A short read at the end of the file
    // is not an error: only bad() counts as one.
    int traer(char* destino, int capacidad) {
        if (fichero) {
            fichero->read(destino, capacidad);
            if (fichero->bad())
                return -1;
            return static_cast<int>(fichero->gcount());
        }
        const std::size_t cantidad =
            std::min(static_cast<std::size_t>(capacidad), memoria.size() - posicion);
        std::copy_n(memoria.data() + posicion, cantidad, destino);
        posicion += cantidad;
        return static_cast<int>(cantidad);
    }

    // Runs over every byte the library will receive, so the line count and both runs carry across
    // block boundaries: a DOCTYPE split between two reads is still caught. coincidencia is the
    // length of the current match; a '<' that breaks a match restarts it at 1, so "<<!DOCTYPE" is
    // still found. The match is on the exact bytes, in the case written in DOCTYPE.
    bool revisar(std::string_view bloque) {
        for (char c : bloque) {
            if (c == '\n')
                ++linea;
            // e.g. with MAX_TEXTO_XML at 1 << 20, that is 1048576, the 1048577th byte after the
            // last '<' stops the read.
            tramo = c == '<' ? 0 : tramo + 1;
            coincidencia = c == DOCTYPE[coincidencia] ? coincidencia + 1 : (c == '<' ? 1 : 0);
            if (coincidencia == DOCTYPE.size()) {
                fallo = conLinea("El fichero GML declara un DOCTYPE: por seguridad no se leen "
                                 "ficheros con DTD ni entidades",
                                 linea);
                return false;
            }
            if (tramo > MAX_TEXTO_XML) {
                fallo = conLinea("El fichero GML tiene un texto de más de " +
                                     std::to_string(MAX_TEXTO_XML >> 20) +
                                     " MB sin marcas, más de lo que ocupa el anillo más largo "
                                     "que admite el programa",
                                 linea);
                return false;
            }
        }
        return true;
    }

    // The library's read callback. Returning -1 makes the library stop with an I/O error; the
    // message set here or in revisar is already in fallo, and error() will not replace it.
    static int leer(void* contexto, char* destino, int capacidad) {
        auto* estado = static_cast<Estado*>(contexto);
        if (!estado->fallo.empty())
            return -1;
        const int leidos = estado->traer(destino, capacidad);
        if (leidos < 0) {
            estado->fallo = "No se puede leer el fichero GML.";
            return -1;
        }
        return estado->revisar({destino, static_cast<std::size_t>(leidos)}) ? leidos : -1;
    }

    static int cerrar(void*) { return 0; }

    // Keeps only the first error at level XML_ERR_ERROR or above; warnings are ignored, and a
    // fault already found by the byte checks stays over whatever the library reports after it.
    static void error(void* contexto, xmlErrorPtr error) {
        auto* estado = static_cast<Estado*>(contexto);
        if (estado->fallo.empty() && error && error->level >= XML_ERR_ERROR)
            estado->fallo = mensajeXml(error->code, error->line);
    }

    void abrir() {
        // Only XML_PARSE_NONET is passed, so DTD loading and entity substitution stay at libxml2's
        // defaults, which leave them off; with no encoding given, the XML declaration decides it.
        lector = xmlReaderForIO(leer, cerrar, this, nullptr, nullptr, XML_PARSE_NONET);
        if (lector)
            xmlTextReaderSetStructuredErrorHandler(lector, error, this);
        else
            fallo = "No se puede leer el fichero GML.";
    }

    std::string nombreLocal() const {
        const xmlChar* nombre = xmlTextReaderConstLocalName(lector);
        // The name belongs to the reader, so it is copied into a std::string before the reader
        // moves on.
        return nombre ? reinterpret_cast<const char*>(nombre) : "";
    }

    int lineaNodo() const {
        // The node's own line is preferred; when the library gives none (0 or less), the parser's
        // current line is used instead.
        const long numero = xmlGetLineNo(xmlTextReaderCurrentNode(lector));
        return numero > 0 ? static_cast<int>(numero) : xmlTextReaderGetParserLineNumber(lector);
    }

    // The node the library stands on, if it is one the walk gives; the fault when it is one
    // that a safe read refuses.
    std::optional<NodoXml> nodoActual() {
        switch (xmlTextReaderNodeType(lector)) {
        case XML_READER_TYPE_ELEMENT: {
            NodoXml inicio{NodoXml::Tipo::Inicio, nombreLocal(), {}, lineaNodo()};
            // An empty element such as <a/> comes from the library as a single node; its Fin is
            // queued here so that siguiente gives it next, before any further read.
            if (xmlTextReaderIsEmptyElement(lector))
                pendientes.push_back({NodoXml::Tipo::Fin, inicio.nombre, {}, inicio.linea});
            return inicio;
        }
        case XML_READER_TYPE_END_ELEMENT:
            return NodoXml{NodoXml::Tipo::Fin, nombreLocal(), {}, lineaNodo()};
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_CDATA: {
            const xmlChar* valor = xmlTextReaderConstValue(lector);
            return NodoXml{NodoXml::Tipo::Texto,
                           {},
                           valor ? reinterpret_cast<const char*>(valor) : "",
                           xmlTextReaderGetParserLineNumber(lector)};
        }
        // These kinds only appear when a DTD got past the byte check; they end the walk with the
        // same message.
        case XML_READER_TYPE_DOCUMENT_TYPE:
        case XML_READER_TYPE_ENTITY_REFERENCE:
        case XML_READER_TYPE_ENTITY:
            fallo = conLinea("El fichero GML declara un DOCTYPE: por seguridad no se leen "
                             "ficheros con DTD ni entidades",
                             xmlTextReaderGetParserLineNumber(lector));
            return std::nullopt;
        // Whitespace nodes, comments, processing instructions and the rest are not given:
        // siguiente reads on past them.
        default:
            return std::nullopt;
        }
    }
};

LectorXml::LectorXml(std::string_view contenido)
    : estado_(std::make_unique<Estado>()) {
    estado_->memoria = contenido;
    estado_->abrir();
}

LectorXml::LectorXml(const std::filesystem::path& ruta)
    : estado_(std::make_unique<Estado>()) {
    // Opened in binary so that the bytes reach revisar and the library as written, line ends
    // included.
    estado_->fichero.emplace(ruta, std::ios::binary);
    if (estado_->fichero->is_open())
        estado_->abrir();
    else
        estado_->fallo = "No se puede leer el fichero GML.";
}

LectorXml::~LectorXml() {
    if (estado_->lector)
        xmlFreeTextReader(estado_->lector);
}

std::optional<NodoXml> LectorXml::siguiente() {
    Estado& e = *estado_;
    // Queued Fin nodes come first, so an empty or skipped element is closed before the reader
    // moves on.
    if (!e.pendientes.empty()) {
        NodoXml nodo = std::move(e.pendientes.front());
        e.pendientes.pop_front();
        return nodo;
    }
    while (e.fallo.empty() && e.lector) {
        // After saltar the reader already stands on the following node, so that node is taken
        // without another read.
        const int paso = e.posicionado ? 1 : xmlTextReaderRead(e.lector);
        e.posicionado = false;
        // 0 is the end of the document; a negative step is a failure, reported with the generic
        // wording when no callback has said more.
        if (paso != 1) {
            if (paso < 0 && e.fallo.empty())
                e.fallo = mensajeXml(XML_ERR_OK, xmlTextReaderGetParserLineNumber(e.lector));
            return std::nullopt;
        }
        std::optional<NodoXml> nodo = e.nodoActual();
        // No node and no fault means a kind that is not given: the loop reads on.
        if (nodo || !e.fallo.empty())
            return e.fallo.empty() ? nodo : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> LectorXml::atributo(std::string_view nombreLocal) const {
    xmlTextReaderPtr lector = estado_->lector;
    std::optional<std::string> valor;
    // Moving to the attributes changes the reader's position; xmlTextReaderMoveToElement at the
    // end brings it back, so the next read and nombreLocal refer to the element again.
    if (!lector || xmlTextReaderMoveToFirstAttribute(lector) != 1)
        return valor;
    do {
        if (estado_->nombreLocal() == nombreLocal) {
            const xmlChar* texto = xmlTextReaderConstValue(lector);
            valor = texto ? reinterpret_cast<const char*>(texto) : "";
            break;
        }
    } while (xmlTextReaderMoveToNextAttribute(lector) == 1);
    xmlTextReaderMoveToElement(lector);
    return valor;
}

void LectorXml::saltar() {
    Estado& e = *estado_;
    // When the Inicio was an empty element its Fin is already queued and there is nothing inside
    // to skip, so nothing is done.
    if (!e.lector || !e.pendientes.empty() || !e.fallo.empty())
        return;
    // Built before xmlTextReaderNext moves the reader off the element, while its name and line
    // still describe it.
    NodoXml fin{NodoXml::Tipo::Fin, e.nombreLocal(), {}, e.lineaNodo()};
    const int paso = xmlTextReaderNext(e.lector);
    e.pendientes.push_back(std::move(fin));
    if (paso == 1)
        e.posicionado = true;
    else if (paso < 0 && e.fallo.empty())
        e.fallo = mensajeXml(XML_ERR_OK, xmlTextReaderGetParserLineNumber(e.lector));
}

const std::string& LectorXml::fallo() const {
    return estado_->fallo;
}

} // namespace trazalia
