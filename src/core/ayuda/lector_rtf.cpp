#include "ayuda/lector_rtf.h"

#include "ayuda/palabras_rtf.h"
#include "model/texto_ansi.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace trazalia {

std::string ParrafoRtf::texto() const {
    std::string todo;
    for (const TramoRtf& tramo : tramos)
        todo += tramo.texto;
    return todo;
}

namespace {

constexpr char32_t SUSTITUTO = U'\uFFFD';
constexpr long long MAXIMO_PARAMETRO = 1'000'000'000; // control word numbers saturate here
constexpr int LIMITE_TWIPS = 31680;                   // 22 inches, RTF's widest page
constexpr std::size_t MAXIMO_CELDAS = 63;             // cells of a row, as Word allows
constexpr int MAXIMO_SALTO_UNICODE = 10;

bool esLetra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool esDigito(char c) {
    return c >= '0' && c <= '9';
}

int valorHexadecimal(char c) {
    if (esDigito(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool esSustitutoAlto(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool esSustitutoBajo(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

int acotar(std::optional<int> parametro, int minimo, int maximo) {
    return std::clamp(parametro.value_or(0), minimo, maximo);
}

// What a group sets for itself and gives back to its parent when it closes.
struct Estado {
    FormatoRtf formato;
    DisposicionRtf disposicion;
    int saltoUnicode = 1; // \uc: characters after \uN that stand in for it in older readers
    bool oculto = false;  // \v
    bool omitido = false; // a destination whose contents are not shown
};

class Lector {
public:
    // rtf starts with the opening brace of the document.
    explicit Lector(std::string_view rtf)
        : rtf_(rtf) {}

    std::vector<ParrafoRtf> leer();

private:
    // Reading the input
    bool quedan() const { return pos_ < rtf_.size(); }
    void abrirGrupo();
    void cerrarGrupo();
    void leerControl();
    std::optional<int> leerParametro();
    void leerSimbolo(char simbolo);
    void leerHexadecimal();
    void leerCaracter(unsigned char caracter);
    void aplicar(std::string_view nombre, std::optional<int> parametro);
    void aplicarFormato(const PalabraRtf& palabra, std::optional<int> parametro);
    void aplicarDisposicion(const PalabraRtf& palabra, std::optional<int> parametro);
    void saltarBinario(std::optional<int> longitud);

    // Writing the paragraphs
    Estado& estado() { return pila_.back(); }
    bool omitiendo() { return gruposDeMas_ > 0 || estado().omitido; }
    bool saltarRespaldo();
    void escribirUnicode(int valor);
    void escribir(char32_t caracter);
    void anadir(char32_t caracter);
    void saltoDeParrafo();
    void terminarParrafo();
    void abrirFila();
    void terminarFila();

    std::string_view rtf_;
    std::size_t pos_ = 0;
    std::vector<Estado> pila_;
    int gruposDeMas_ = 0; // groups open beyond PROFUNDIDAD_MAXIMA_RTF, skipped whole
    bool terminado_ = false;
    int respaldoPendiente_ = 0;
    char32_t sustitutoAlto_ = 0; // first half of a character beyond U+FFFF, waiting for its pair
    ParrafoRtf parrafo_;
    bool filaAbierta_ = false;
    int celdasPendientes_ = 0; // cells ended since the row's last text
    std::vector<int> bordesFila_;
    int izquierdaFila_ = 0;
    std::vector<ParrafoRtf> parrafos_;
};

std::vector<ParrafoRtf> Lector::leer() {
    pila_.emplace_back();
    pos_ = 1;
    while (quedan() && !terminado_) {
        const char c = rtf_[pos_++];
        if (c == '{')
            abrirGrupo();
        else if (c == '}')
            cerrarGrupo();
        else if (c == '\\')
            leerControl();
        else
            leerCaracter(static_cast<unsigned char>(c));
    }
    if (filaAbierta_)
        terminarFila();
    else if (!parrafo_.tramos.empty())
        terminarParrafo();
    return std::move(parrafos_);
}

void Lector::abrirGrupo() {
    respaldoPendiente_ = 0;
    if (gruposDeMas_ > 0 || pila_.size() >= PROFUNDIDAD_MAXIMA_RTF) {
        ++gruposDeMas_;
        return;
    }
    pila_.push_back(pila_.back());
}

void Lector::cerrarGrupo() {
    respaldoPendiente_ = 0;
    if (gruposDeMas_ > 0) {
        --gruposDeMas_;
        return;
    }
    // The document's own group ends the reading, but its state stays: the paragraph or row
    // left open without its mark is written with it.
    if (pila_.size() == 1) {
        terminado_ = true;
        return;
    }
    pila_.pop_back();
}

void Lector::leerControl() {
    if (!quedan())
        return;
    if (!esLetra(rtf_[pos_])) {
        leerSimbolo(rtf_[pos_++]);
        return;
    }
    const std::size_t inicio = pos_;
    while (quedan() && esLetra(rtf_[pos_]))
        ++pos_;
    const std::string_view nombre = rtf_.substr(inicio, pos_ - inicio);
    const std::optional<int> parametro = leerParametro();
    if (quedan() && rtf_[pos_] == ' ')
        ++pos_; // the space that ends a control word is part of it
    aplicar(nombre, parametro);
}

std::optional<int> Lector::leerParametro() {
    std::size_t p = pos_;
    const bool negativo = p < rtf_.size() && rtf_[p] == '-';
    if (negativo)
        ++p;
    if (p >= rtf_.size() || !esDigito(rtf_[p]))
        return std::nullopt;
    long long valor = 0;
    for (; p < rtf_.size() && esDigito(rtf_[p]); ++p)
        valor = std::min(valor * 10 + (rtf_[p] - '0'), MAXIMO_PARAMETRO);
    pos_ = p;
    return static_cast<int>(negativo ? -valor : valor);
}

void Lector::leerSimbolo(char simbolo) {
    if (simbolo == '\'') {
        leerHexadecimal();
        return;
    }
    if (simbolo == '*') {
        if (!omitiendo())
            estado().omitido = true; // no {\*...} destination is one this reader shows
        return;
    }
    if (omitiendo() || saltarRespaldo())
        return;
    switch (simbolo) {
    case '\\':
    case '{':
    case '}':
        escribir(static_cast<unsigned char>(simbolo));
        break;
    case '~':
        escribir(U'\u00A0');
        break;
    case '_':
        escribir(U'\u2011');
        break;
    case '\r':
    case '\n':
        saltoDeParrafo();
        break;
    default: // \- optional hyphen, \: index subentry, \| formula: nothing to show
        break;
    }
}

// A malformed escape is dropped and what follows it is read as text.
void Lector::leerHexadecimal() {
    if (pos_ + 2 > rtf_.size())
        return;
    const int alto = valorHexadecimal(rtf_[pos_]);
    const int bajo = valorHexadecimal(rtf_[pos_ + 1]);
    if (alto < 0 || bajo < 0)
        return;
    pos_ += 2;
    if (omitiendo() || saltarRespaldo())
        return;
    escribir(caracterAnsi(static_cast<unsigned char>(alto * 16 + bajo)));
}

// Line ends in the file are only layout; bytes above 127, which RTF should have escaped, are
// taken as Windows-1252 like the escapes.
void Lector::leerCaracter(unsigned char caracter) {
    if (omitiendo() || (caracter < 0x20 && caracter != '\t'))
        return;
    if (saltarRespaldo())
        return;
    escribir(caracterAnsi(caracter));
}

void Lector::aplicar(std::string_view nombre, std::optional<int> parametro) {
    if (nombre == "bin") {
        saltarBinario(parametro); // its bytes are data wherever it stands, braces included
        return;
    }
    if (omitiendo() || saltarRespaldo())
        return;
    const PalabraRtf* palabra = buscarPalabraRtf(nombre);
    if (!palabra)
        return;
    switch (palabra->accion) {
    case AccionRtf::omitirDestino:
        estado().omitido = true;
        break;
    case AccionRtf::parrafo:
        saltoDeParrafo();
        break;
    case AccionRtf::saltoPagina:
        if (!filaAbierta_ && !parrafo_.tramos.empty())
            terminarParrafo();
        break;
    case AccionRtf::caracter:
        escribir(palabra->dato);
        break;
    case AccionRtf::unicode:
        if (parametro)
            escribirUnicode(*parametro);
        break;
    case AccionRtf::saltoUnicode:
        estado().saltoUnicode = acotar(parametro, 0, MAXIMO_SALTO_UNICODE);
        break;
    case AccionRtf::celda:
        filaAbierta_ = true;
        ++celdasPendientes_;
        break;
    case AccionRtf::fila:
        terminarFila();
        break;
    case AccionRtf::definicionFila:
        bordesFila_.clear();
        izquierdaFila_ = 0;
        break;
    case AccionRtf::izquierdaFila:
        izquierdaFila_ = acotar(parametro, -LIMITE_TWIPS, LIMITE_TWIPS);
        break;
    case AccionRtf::bordeCelda:
        if (bordesFila_.size() < MAXIMO_CELDAS)
            bordesFila_.push_back(acotar(parametro, 0, LIMITE_TWIPS));
        break;
    case AccionRtf::enTabla:
        abrirFila();
        break;
    default:
        aplicarFormato(*palabra, parametro);
        break;
    }
}

void Lector::aplicarFormato(const PalabraRtf& palabra, std::optional<int> parametro) {
    FormatoRtf& formato = estado().formato;
    const bool activar = parametro.value_or(1) != 0; // \b and \b1 switch on, \b0 off
    switch (palabra.accion) {
    case AccionRtf::negrita:
        formato.negrita = activar;
        break;
    case AccionRtf::cursiva:
        formato.cursiva = activar;
        break;
    case AccionRtf::subrayado:
        formato.subrayado = activar;
        break;
    case AccionRtf::sinSubrayado:
        formato.subrayado = false;
        break;
    case AccionRtf::tamano:
        formato.mediosPuntos = parametro.value_or(0) > 0 ? acotar(parametro, 2, 400) : 24;
        break;
    case AccionRtf::oculto:
        estado().oculto = activar;
        break;
    case AccionRtf::formatoNormal:
        formato = {};
        estado().oculto = false;
        break;
    default:
        aplicarDisposicion(palabra, parametro);
        break;
    }
}

void Lector::aplicarDisposicion(const PalabraRtf& palabra, std::optional<int> parametro) {
    DisposicionRtf& disposicion = estado().disposicion;
    switch (palabra.accion) {
    case AccionRtf::parrafoNormal:
        disposicion = {};
        break;
    case AccionRtf::alinear:
        disposicion.alineacion = static_cast<AlineacionRtf>(palabra.dato);
        break;
    case AccionRtf::sangriaIzquierda:
        disposicion.sangriaIzquierda = acotar(parametro, -LIMITE_TWIPS, LIMITE_TWIPS);
        break;
    case AccionRtf::sangriaPrimeraLinea:
        disposicion.sangriaPrimeraLinea = acotar(parametro, -LIMITE_TWIPS, LIMITE_TWIPS);
        break;
    case AccionRtf::espacioAntes:
        disposicion.espacioAntes = acotar(parametro, 0, LIMITE_TWIPS);
        break;
    case AccionRtf::espacioDespues:
        disposicion.espacioDespues = acotar(parametro, 0, LIMITE_TWIPS);
        break;
    default:
        break;
    }
}

void Lector::saltarBinario(std::optional<int> longitud) {
    if (longitud && *longitud > 0)
        pos_ = std::min(rtf_.size(), pos_ + static_cast<std::size_t>(*longitud));
}

// After \uN the next \uc characters (a plain character, an escape or a control word each)
// are its stand-in for older readers; a brace ends them early.
bool Lector::saltarRespaldo() {
    if (respaldoPendiente_ == 0)
        return false;
    --respaldoPendiente_;
    return true;
}

void Lector::escribirUnicode(int valor) {
    respaldoPendiente_ = estado().saltoUnicode;
    if (valor < -0x8000 || valor > 0xFFFF) {
        escribir(SUSTITUTO);
        return;
    }
    const auto caracter = static_cast<char32_t>(valor < 0 ? valor + 0x10000 : valor);
    if (esSustitutoBajo(caracter) && sustitutoAlto_ != 0) {
        const char32_t alto = std::exchange(sustitutoAlto_, 0);
        escribir(0x10000 + ((alto - 0xD800) << 10) + (caracter - 0xDC00));
        return;
    }
    escribir(caracter);
}

void Lector::escribir(char32_t caracter) {
    if (estado().oculto)
        return;
    if (std::exchange(sustitutoAlto_, 0) != 0)
        anadir(SUSTITUTO); // a first half whose second half never came
    if (esSustitutoAlto(caracter))
        sustitutoAlto_ = caracter;
    else
        anadir(esSustitutoBajo(caracter) ? SUSTITUTO : caracter);
}

void Lector::anadir(char32_t caracter) {
    std::vector<TramoRtf>& tramos = parrafo_.tramos;
    if (tramos.empty() || !(tramos.back().formato == estado().formato))
        tramos.push_back({{}, estado().formato});
    // The cells ended since the last text, empty ones included, keep their columns.
    tramos.back().texto.append(static_cast<std::size_t>(std::exchange(celdasPendientes_, 0)), '\t');
    anadirUtf8(tramos.back().texto, caracter);
}

// Inside a table row a paragraph mark only separates the lines of a cell: the row stays one.
void Lector::saltoDeParrafo() {
    if (!filaAbierta_) {
        terminarParrafo();
        return;
    }
    // Only the row's last character is looked at: a row may hold thousands of these marks.
    // No stretch is ever empty, so the last stretch ends with it.
    if (celdasPendientes_ == 0 && !parrafo_.tramos.empty()) {
        const char ultimo = parrafo_.tramos.back().texto.back();
        if (ultimo != ' ' && ultimo != '\t')
            anadir(U' ');
    }
}

void Lector::terminarParrafo() {
    parrafo_.disposicion = estado().disposicion;
    parrafos_.push_back(std::move(parrafo_));
    parrafo_ = {};
}

// Text left without its paragraph mark before a table belongs to no cell.
void Lector::abrirFila() {
    if (filaAbierta_)
        return;
    if (!parrafo_.tramos.empty())
        terminarParrafo();
    filaAbierta_ = true;
}

void Lector::terminarFila() {
    celdasPendientes_ = 0; // nothing follows the last cell
    if (!parrafo_.tramos.empty()) {
        parrafo_.filaTabla = true;
        parrafo_.bordesCeldas = bordesFila_;
        terminarParrafo();
        // A row stands where its table does, whatever indents its cells' paragraphs had.
        DisposicionRtf& disposicion = parrafos_.back().disposicion;
        disposicion.sangriaIzquierda = izquierdaFila_;
        disposicion.sangriaPrimeraLinea = 0;
    }
    filaAbierta_ = false;
}

std::optional<std::size_t> comienzoRtf(std::string_view rtf) {
    std::size_t p = rtf.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (p < rtf.size() && (rtf[p] == ' ' || rtf[p] == '\t' || rtf[p] == '\r' || rtf[p] == '\n'))
        ++p;
    if (!rtf.substr(p).starts_with("{\\rtf"))
        return std::nullopt;
    return p;
}

} // namespace

DocumentoRtf leerRtf(std::string_view rtf) {
    DocumentoRtf documento;
    const std::optional<std::size_t> inicio = comienzoRtf(rtf);
    if (!inicio)
        return documento;
    documento.esRtf = true;
    documento.parrafos = Lector(rtf.substr(*inicio)).leer();
    return documento;
}

} // namespace trazalia
