#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

// The longest run of characters without a '<' a file may hold: a text, an attribute value or
// a tag. The longest coordinate list a parcel holds (5001 positions of three numbers) is a few
// hundred kilobytes, so a longer run is no GML this program can take, and it is refused before
// it is held in memory.
inline constexpr std::size_t MAX_TEXTO_XML = 1 << 20;

// One step of the walk over a document.
struct NodoXml {
    enum class Tipo { Inicio, Texto, Fin };

    Tipo tipo = Tipo::Fin;
    std::string nombre; // local name of the element, without its prefix
    std::string texto;  // the text of a Texto node
    int linea = 0;
};

// A pull reader of XML from outside: libxml2's streaming reader with no network, no DTD
// loading and no entity substitution. A document that declares a DOCTYPE is refused outright,
// and so is a run of more than MAX_TEXTO_XML characters without markup, before it is read.
// Empty elements give an Inicio and a Fin; comments, processing instructions and blank text
// between elements are not given. The encoding is the one the XML declaration names (UTF-8
// without one); every name and text comes out in UTF-8.
class LectorXml {
public:
    explicit LectorXml(std::string_view contenido);
    explicit LectorXml(const std::filesystem::path& ruta);
    ~LectorXml();
    LectorXml(const LectorXml&) = delete;
    LectorXml& operator=(const LectorXml&) = delete;

    // The next node, or nothing at the end of the document or at its first fault: fallo() then
    // says which, in Spanish and with the line.
    std::optional<NodoXml> siguiente();

    // The value of an attribute of the element just given by an Inicio, looked up by its
    // local name; nothing when it has none.
    std::optional<std::string> atributo(std::string_view nombreLocal) const;

    // Leaves the element just given by an Inicio without reading what it holds; its Fin is
    // still given.
    void saltar();

    const std::string& fallo() const;

    struct Estado;

private:
    std::unique_ptr<Estado> estado_;
};

} // namespace trazalia
