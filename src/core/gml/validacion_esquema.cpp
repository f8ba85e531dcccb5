/*
 * Checks GML files against the official XML schemas kept in a folder with a catalog, using
 * libxml2. Parsed schemas are cached for the whole process behind a mutex. Each kit's catalog is
 * loaded the first time the kit is used, and network loading is turned off. validarConEsquema
 * checks a finished file. ValidacionEnParalelo checks text while it is still being written: a
 * bounded queue carries the pieces to a worker thread, which feeds them to a SAX parser plugged
 * into the validator. Either way the result is the first error with its line, or nothing when the
 * file is valid.
 */
#include "gml/validacion_esquema.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace trazalia {

namespace {

constexpr const char* CARPETA_ESQUEMAS = "esquemas";
constexpr const char* CATALOGO = "catalog.xml";

// ParcelaEntrega falls through to the envelope after the switch, and so does any value not listed.
const char* envoltorio(EsquemaGml esquema) {
    switch (esquema) {
    case EsquemaGml::ParcelaWfs:
        return "local/wfs20-cp40.xsd";
    case EsquemaGml::Edificio:
        return "local/gml32-bu-ext2d20-catastro.xsd";
    case EsquemaGml::ParcelaEntrega:
        break;
    }
    return "local/gml32-cp40.xsd";
}

// The library's own messages go nowhere: the first error reaches the caller instead.
void callar(void*, const char*, ...) {}

struct BorrarEsquema {
    void operator()(xmlSchemaPtr esquema) const { xmlSchemaFree(esquema); }
};
using Esquema = std::unique_ptr<xmlSchema, BorrarEsquema>;

// The first error the library reports, with its line.
void tomarError(void* destino, xmlErrorPtr error) {
    auto* texto = static_cast<std::string*>(destino);
    // Warnings are ignored and only the first error is kept, with trailing newlines and blanks
    // trimmed; destino must point to a std::string.
    if (!texto->empty() || !error || error->level < XML_ERR_ERROR)
        return;
    std::string mensaje = error->message ? error->message : "error";
    while (!mensaje.empty() && (mensaje.back() == '\n' || mensaje.back() == ' '))
        mensaje.pop_back();
    *texto = "línea " + std::to_string(error->line) + ": " + mensaje;
}

// Parsed schemas by path; the library's catalog and loader are set once, before the first.
class Esquemas {
public:
    // A function-local static, so it is built once on the first call, and C++ makes that
    // construction thread-safe.
    static Esquemas& unico() {
        static Esquemas esquemas;
        return esquemas;
    }

    xmlSchemaPtr obtener(const std::filesystem::path& kit, const std::filesystem::path& xsd,
                         std::string& fallo) {
        // The lookup and the parse both run under one lock, so two threads asking for the same
        // schema parse it only once.
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        if (const auto hallado = parseados_.find(xsd.string()); hallado != parseados_.end())
            return hallado->second.get();
        // The set's insert reports whether this kit's catalog is new, so each catalog is loaded
        // only once.
        if (catalogos_.insert(kit.string()).second)
            xmlLoadCatalog((kit / CATALOGO).string().c_str());
        xmlSchemaParserCtxtPtr contexto = xmlSchemaNewParserCtxt(xsd.string().c_str());
        if (!contexto) {
            fallo = "no se puede leer el esquema " + xsd.string();
            return nullptr;
        }
        // While xmlSchemaParse runs, tomarError puts the first parse error into fallo.
        xmlSchemaSetParserStructuredErrors(contexto, tomarError, &fallo);
        Esquema esquema(xmlSchemaParse(contexto));
        xmlSchemaFreeParserCtxt(contexto);
        if (!esquema) {
            fallo = "no se pueden leer los esquemas oficiales (" + fallo + ")";
            return nullptr;
        }
        // The map owns the parsed schema and the shown code never erases an entry, so later calls
        // get the same pointer.
        return parseados_.emplace(xsd.string(), std::move(esquema)).first->second.get();
    }

private:
    Esquemas() {
        xmlInitParser();
        xmlInitializeCatalog();
        xmlSetGenericErrorFunc(nullptr, callar);
        // Schemas come from the kit through its catalog: a location it does not map is not
        // fetched from the network.
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    }

    std::mutex mutex_;
    std::set<std::string> catalogos_;
    std::map<std::string, Esquema> parseados_;
};

} // namespace

std::optional<std::filesystem::path>
buscarEsquemas(std::span<const std::filesystem::path> carpetasPrograma) {
    for (const std::filesystem::path& carpeta : carpetasPrograma) {
        std::error_code error;
        const std::filesystem::path kit = carpeta / CARPETA_ESQUEMAS;
        // The first folder holding esquemas/catalog.xml wins; a file-system error counts as not
        // found.
        if (std::filesystem::is_regular_file(kit / CATALOGO, error))
            return kit;
    }
    return std::nullopt;
}

std::optional<std::string> validarConEsquema(const std::filesystem::path& fichero,
                                             const std::filesystem::path& esquemas,
                                             EsquemaGml esquema) {
    std::string fallo;
    xmlSchemaPtr xsd = Esquemas::unico().obtener(esquemas, esquemas / envoltorio(esquema), fallo);
    if (!xsd)
        return fallo;
    xmlSchemaValidCtxtPtr contexto = xmlSchemaNewValidCtxt(xsd);
    if (!contexto)
        return std::string("no se puede validar el fichero");
    xmlSchemaSetValidStructuredErrors(contexto, tomarError, &fallo);
    // XML_PARSE_NONET keeps the file's own references off the network as well.
    const int resultado =
        xmlSchemaValidateFile(contexto, fichero.string().c_str(), XML_PARSE_NONET);
    xmlSchemaFreeValidCtxt(contexto);
    if (resultado == 0)
        return std::nullopt;
    // A nonzero result with no error captured gets a generic message.
    if (fallo.empty())
        fallo = "el fichero no se puede leer como XML";
    return fallo;
}

namespace {

// Where the parser stands, for the line of a problem the schema check finds.
int lugarDelAnalizador(void* analizador, const char** fichero, unsigned long* linea) {
    // Serves as the validator's locator, so errors carry the push parser's current line; the file
    // name is left null.
    const auto* contexto = static_cast<xmlParserCtxtPtr>(analizador);
    *fichero = nullptr;
    *linea = contexto->input ? static_cast<unsigned long>(contexto->input->line) : 0;
    return 0;
}

// The first problem of a text pushed into the parser piece by piece. The parser builds no
// tree: its own handler is empty, and the schema check sees every element on the way.
class ValidadorPorTrozos {
public:
    ValidadorPorTrozos(xmlSchemaPtr xsd, std::string& fallo)
        : fallo_(fallo)
        , contexto_(xmlSchemaNewValidCtxt(xsd)) {
        // With an empty SAX2 handler the plug wraps no callbacks of its own, so the validator sees
        // every event and nothing else is built.
        xmlSAXHandler vacio{};
        vacio.initialized = XML_SAX2_MAGIC;
        // Each step needs the one before. If any step fails, enchufe_ stays null, anadir does
        // nothing and terminar reports the failure.
        if (contexto_) {
            xmlSchemaSetValidStructuredErrors(contexto_, tomarError, &fallo_);
            analizador_ = xmlCreatePushParserCtxt(&vacio, nullptr, nullptr, 0, nullptr);
        }
        if (analizador_) {
            xmlCtxtUseOptions(analizador_, XML_PARSE_NONET);
            xmlSchemaValidateSetLocator(contexto_, lugarDelAnalizador, analizador_);
            enchufe_ = xmlSchemaSAXPlug(contexto_, &analizador_->sax, &analizador_->userData);
        }
    }
    ~ValidadorPorTrozos() {
        if (enchufe_)
            xmlSchemaSAXUnplug(enchufe_);
        if (analizador_)
            xmlFreeParserCtxt(analizador_);
        if (contexto_)
            xmlSchemaFreeValidCtxt(contexto_);
    }
    ValidadorPorTrozos(const ValidadorPorTrozos&) = delete;
    ValidadorPorTrozos& operator=(const ValidadorPorTrozos&) = delete;

    void anadir(std::string_view trozo) {
        // Empty pieces are skipped; the size is passed to the parser as an int.
        if (enchufe_ && !trozo.empty())
            xmlParseChunk(analizador_, trozo.data(), static_cast<int>(trozo.size()), 0);
    }

    std::optional<std::string> terminar() {
        if (!enchufe_)
            return std::string("no se puede validar el fichero");
        // The last call, with terminate set, flushes the parser. The file passes only if it is
        // well formed and the validator reports it valid.
        xmlParseChunk(analizador_, nullptr, 0, 1);
        if (analizador_->wellFormed && xmlSchemaIsValid(contexto_) == 1)
            return std::nullopt;
        if (fallo_.empty())
            fallo_ = "el fichero no se puede leer como XML";
        return fallo_;
    }

private:
    std::string& fallo_;
    xmlSchemaValidCtxtPtr contexto_;
    xmlParserCtxtPtr analizador_ = nullptr;
    xmlSchemaSAXPlugPtr enchufe_ = nullptr;
};

} // namespace

// The pieces waiting for the check, and its answer.
struct ValidacionEnParalelo::Estado {
    // A writer blocks in anadir once four pieces are waiting, which bounds the memory held.
    static constexpr std::size_t EN_ESPERA = 4; // pieces of about a megabyte

    std::mutex mutex;
    std::condition_variable cambio;
    std::deque<std::string> trozos;
    bool completo = false;
    std::optional<std::string> resultado;

    // The next piece, or nothing once the text is complete and every piece taken.
    std::optional<std::string> tomar() {
        std::unique_lock cerrojo(mutex);
        cambio.wait(cerrojo, [&] { return !trozos.empty() || completo; });
        if (trozos.empty())
            return std::nullopt;
        std::string trozo = std::move(trozos.front());
        trozos.pop_front();
        // Wakes a writer waiting in anadir for room.
        cambio.notify_all();
        return trozo;
    }

    void validar(const std::filesystem::path& kit, EsquemaGml esquema) {
        std::string fallo;
        xmlSchemaPtr xsd = Esquemas::unico().obtener(kit, kit / envoltorio(esquema), fallo);
        if (!xsd) {
            // When the schema cannot be loaded, the pieces are still taken off the queue, so
            // writers blocked in anadir can go on until terminar.
            while (tomar()) {
            }
            resultado = fallo;
            return;
        }
        ValidadorPorTrozos validador(xsd, fallo);
        while (const std::optional<std::string> trozo = tomar())
            validador.anadir(*trozo);
        resultado = validador.terminar();
    }
};

// The worker thread starts at once and waits in tomar for the first piece. It holds a raw pointer
// to the state, which the thread cannot outlive because terminar joins it.
ValidacionEnParalelo::ValidacionEnParalelo(std::filesystem::path esquemas, EsquemaGml esquema)
    : estado_(std::make_unique<Estado>())
    , hilo_([estado = estado_.get(), kit = std::move(esquemas), esquema] {
        estado->validar(kit, esquema);
    }) {}

ValidacionEnParalelo::~ValidacionEnParalelo() {
    // Going through terminar marks the text complete, so the worker finishes and is joined even
    // when the caller never called terminar.
    if (hilo_.joinable())
        terminar();
}

void ValidacionEnParalelo::anadir(std::string_view trozo) {
    std::unique_lock cerrojo(estado_->mutex);
    // Waits while four pieces are queued.
    estado_->cambio.wait(cerrojo, [&] { return estado_->trozos.size() < Estado::EN_ESPERA; });
    estado_->trozos.emplace_back(trozo);
    estado_->cambio.notify_all();
}

std::optional<std::string> ValidacionEnParalelo::terminar() {
    {
        const std::lock_guard cerrojo(estado_->mutex);
        // Once completo is set, the worker takes the pieces still queued and then finishes.
        estado_->completo = true;
    }
    estado_->cambio.notify_all();
    // The join comes before reading resultado, which the worker writes.
    hilo_.join();
    return estado_->resultado;
}

} // namespace trazalia
