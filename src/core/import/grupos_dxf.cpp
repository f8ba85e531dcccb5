/*
 * Splits a DXF text into code/value groups without copying. LectorGruposDxf keeps a view of the
 * text and a read offset; linea finds each line end with an eight-bytes-at-a-time search, and
 * siguiente pairs two lines into a GrupoDxf whose value is a view into the text. prepararTextoDxf
 * runs first: it recognises binary drawings, drops a UTF-8 mark, and converts UTF-16 into an owned
 * string that the reader then views. With a mapped file, soltarLeido hands consumed bytes back to
 * it every 2 MiB.
 */
#include "import/grupos_dxf.h"
#include "io/fichero_mapeado.h"
#include "model/texto_recortado.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace trazalia {

namespace {

constexpr std::string_view CENTINELA_BINARIO = "AutoCAD Binary DXF";
constexpr std::string_view BOM_UTF8 = "\xEF\xBB\xBF";
constexpr std::string_view BOM_UTF16_LE = "\xFF\xFE";
constexpr std::string_view BOM_UTF16_BE = "\xFE\xFF";

// Standard UTF-8 encoding in 1 to 4 bytes by code point range. Example: U+00E9 becomes 0xC3 0xA9.
void anadirUtf8(char32_t codigo, std::string& destino) {
    if (codigo < 0x80) {
        destino += static_cast<char>(codigo);
    } else if (codigo < 0x800) {
        destino += static_cast<char>(0xC0 | (codigo >> 6));
        destino += static_cast<char>(0x80 | (codigo & 0x3F));
    } else if (codigo < 0x10000) {
        destino += static_cast<char>(0xE0 | (codigo >> 12));
        destino += static_cast<char>(0x80 | ((codigo >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (codigo & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (codigo >> 18));
        destino += static_cast<char>(0x80 | ((codigo >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((codigo >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (codigo & 0x3F));
    }
}

// UTF-16 after its byte-order mark; an unpaired surrogate becomes U+FFFD.
std::string utf16AUtf8(std::string_view bytes, bool bigEndian) {
    std::string destino;
    destino.reserve(bytes.size() / 2);
    // Builds one 16-bit unit from two bytes in the file's order; in little endian the high byte is
    // the second one.
    const auto unidad = [&](std::size_t i) {
        const auto alto = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto bajo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        return static_cast<char32_t>((alto << 8) | bajo);
    };
    // A trailing odd byte is dropped, since the loop needs two bytes.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t codigo = unidad(i);
        // A high surrogate followed by a low one is combined. Example: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (codigo >= 0xD800 && codigo < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t siguiente = unidad(i + 2);
            if (siguiente >= 0xDC00 && siguiente < 0xE000) {
                codigo = 0x10000 + ((codigo - 0xD800) << 10) + (siguiente - 0xDC00);
                i += 2;
            }
        }
        // Any surrogate still unpaired here, high or low, becomes the replacement character.
        if (codigo >= 0xD800 && codigo < 0xE000)
            codigo = 0xFFFD;
        anadirUtf8(codigo, destino);
    }
    return destino;
}

// The first CR or LF from p on, or fin. Eight bytes at a time: a drawing is millions of short
// lines, and a byte-by-byte search was a good part of its reading.
const char* finDeLinea(const char* p, const char* fin) {
    // XOR with a repeated '\n' or '\r' zeroes exactly the matching bytes, and (v - UNOS) & ~v &
    // ALTOS is nonzero only when some byte is zero. memcpy avoids an unaligned load. A hit stops
    // at the start of that block of eight.
    constexpr std::uint64_t UNOS = 0x0101010101010101;
    constexpr std::uint64_t ALTOS = 0x8080808080808080;
    const auto tieneCero = [](std::uint64_t v) { return ((v - UNOS) & ~v & ALTOS) != 0; };
    for (; fin - p >= 8; p += 8) {
        std::uint64_t ocho = 0;
        std::memcpy(&ocho, p, 8);
        if (tieneCero(ocho ^ (UNOS * '\n')) || tieneCero(ocho ^ (UNOS * '\r')))
            break;
    }
    // Finds the exact byte within the block that stopped the loop, and covers the last
    // fewer-than-eight bytes.
    while (p != fin && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

} // namespace

// Returns nullopt only once the offset has passed the whole text; a last line without a break is
// still returned.
std::optional<std::string_view> LectorGruposDxf::linea() {
    if (posicion_ >= texto_.size())
        return std::nullopt;
    const char* const inicio = texto_.data() + posicion_;
    const char* const fin = texto_.data() + texto_.size();
    const char* p = finDeLinea(inicio, fin);
    const std::string_view resultado(inicio, static_cast<std::size_t>(p - inicio));
    // CR LF is consumed as one break and a lone CR as a break of its own.
    if (p != fin && *p == '\r')
        ++p;
    if (p != fin && *p == '\n')
        ++p;
    posicion_ = static_cast<std::size_t>(p - texto_.data());
    return resultado;
}

void LectorGruposDxf::soltarLeido() {
    // 2 << 20 is 2,097,152 bytes.
    constexpr std::size_t CADA = 2 << 20;
    if (fichero_ != nullptr && posicion_ >= proximaSuelta_) {
        fichero_->soltarHasta(texto_.data() + posicion_);
        proximaSuelta_ = posicion_ + CADA;
    }
}

std::optional<GrupoDxf> LectorGruposDxf::siguiente() {
    soltarLeido();
    const std::optional<std::string_view> lineaCodigo = linea();
    if (!lineaCodigo)
        return std::nullopt;
    // The code line is trimmed before parsing; the value line is kept as it stands.
    const std::string_view codigo = sinBlancosExteriores(*lineaCodigo);
    GrupoDxf grupo;
    const auto [fin, error] =
        std::from_chars(codigo.data(), codigo.data() + codigo.size(), grupo.codigo);
    const std::optional<std::string_view> valor = linea();
    // On an empty or non-numeric code, trailing characters such as "10a", or a missing value line,
    // the offset jumps to the end, so every later call also returns nullopt.
    if (codigo.empty() || error != std::errc{} || fin != codigo.data() + codigo.size() || !valor) {
        posicion_ = texto_.size();
        return std::nullopt;
    }
    grupo.valor = *valor;
    return grupo;
}

// Truncates toward zero, so 3.9 gives 3. NaN fails the comparison and gives 0.
int enteroDxf(double valor) {
    constexpr double LIMITE = 2147483647.0;
    return std::abs(valor) <= LIMITE ? static_cast<int>(valor) : 0;
}

// The binary sentinel is checked first, then the UTF-16 marks. destino.texto may point into
// destino.convertido, which is why the header forbids copying.
void prepararTextoDxf(std::string_view bytes, TextoDxf& destino) {
    destino.codificacion = CodificacionDxf::Texto;
    destino.texto = bytes;
    if (bytes.starts_with(CENTINELA_BINARIO)) {
        destino.codificacion = CodificacionDxf::Binario;
        destino.texto = {};
    } else if (bytes.starts_with(BOM_UTF16_LE) || bytes.starts_with(BOM_UTF16_BE)) {
        destino.codificacion = CodificacionDxf::Utf16;
        // substr(2) skips the two-byte mark before conversion.
        destino.convertido = utf16AUtf8(bytes.substr(2), bytes.starts_with(BOM_UTF16_BE));
        destino.texto = destino.convertido;
    } else if (bytes.starts_with(BOM_UTF8)) {
        destino.texto = bytes.substr(BOM_UTF8.size());
    }
}

} // namespace trazalia
