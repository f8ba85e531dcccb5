#include "gml/validacion_esquema.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace trazalia {

namespace {

constexpr const char* CARPETA_ESQUEMAS = "esquemas";
constexpr const char* CATALOGO = "catalog.xml";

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
    static Esquemas& unico() {
        static Esquemas esquemas;
        return esquemas;
    }

    xmlSchemaPtr obtener(const std::filesystem::path& kit, const std::filesystem::path& xsd,
                         std::string& fallo) {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        if (const auto hallado = parseados_.find(xsd.string()); hallado != parseados_.end())
            return hallado->second.get();
        if (catalogos_.insert(kit.string()).second)
            xmlLoadCatalog((kit / CATALOGO).string().c_str());
        xmlSchemaParserCtxtPtr contexto = xmlSchemaNewParserCtxt(xsd.string().c_str());
        if (!contexto) {
            fallo = "no se puede leer el esquema " + xsd.string();
            return nullptr;
        }
        xmlSchemaSetParserStructuredErrors(contexto, tomarError, &fallo);
        Esquema esquema(xmlSchemaParse(contexto));
        xmlSchemaFreeParserCtxt(contexto);
        if (!esquema) {
            fallo = "no se pueden leer los esquemas oficiales (" + fallo + ")";
            return nullptr;
        }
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
    const int resultado =
        xmlSchemaValidateFile(contexto, fichero.string().c_str(), XML_PARSE_NONET);
    xmlSchemaFreeValidCtxt(contexto);
    if (resultado == 0)
        return std::nullopt;
    if (fallo.empty())
        fallo = "el fichero no se puede leer como XML";
    return fallo;
}

} // namespace trazalia
