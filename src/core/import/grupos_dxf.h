#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

class FicheroMapeado;

// A DXF text file is a list of groups: a line with a group code, then a line with its value.
struct GrupoDxf {
    int codigo = 0;
    std::string_view valor; // without its line break; outer blanks kept
};

// Reads the groups of a DXF text one by one. Lines end in LF, CR LF or a lone CR. A code line
// that is not a whole number, or a code without its value line, ends the reading there, as
// does the end of the text: a drawing cut short gives what stands before the cut.
// When the text is the bytes of a mapped file, what has been read is handed back to the system
// every few megabytes as the reading goes on.
class LectorGruposDxf {
public:
    explicit LectorGruposDxf(std::string_view texto, const FicheroMapeado* fichero = nullptr)
        : texto_(texto)
        , fichero_(fichero) {}

    std::optional<GrupoDxf> siguiente();

private:
    std::optional<std::string_view> linea();
    void soltarLeido();

    std::string_view texto_;
    const FicheroMapeado* fichero_;
    std::size_t posicion_ = 0;
    std::size_t proximaSuelta_ = 0;
};

// A group's whole-number value (flags, types), read as valorNumerico reads it; 0 when it is
// beyond an int, as a damaged file may give.
int enteroDxf(double valor);

// What kind of file a drawing is, judged on its first bytes.
enum class CodificacionDxf { Texto, Utf16, Binario };

// The drawing's text ready for LectorGruposDxf: UTF-16 (with its byte-order mark) turned into
// UTF-8, a UTF-8 byte-order mark dropped. A binary DXF has no text to read.
struct TextoDxf {
    CodificacionDxf codificacion = CodificacionDxf::Texto;
    std::string convertido; // holds the text when it had to be converted
    std::string_view texto; // into the original bytes or into convertido

    TextoDxf() = default;
    TextoDxf(const TextoDxf&) = delete;
    TextoDxf& operator=(const TextoDxf&) = delete;
};

// Fills destino from the file's bytes, which must outlive it.
void prepararTextoDxf(std::string_view bytes, TextoDxf& destino);

} // namespace trazalia
