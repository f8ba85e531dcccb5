// The item stream under every text reader: its items are pieces of the text in order, never
// overlapping, each either quoted (no quote inside) or plain (no separator inside, no leading
// blank), and "terminado" says exactly whether another item will come.
#include "comprobaciones.h"

#include "import/flujo_elementos.h"

using namespace trazalia;
using namespace trazalia::fuzz;

namespace {

void comprobarElemento(std::string_view texto, std::string_view elemento, std::size_t inicio) {
    const bool entreComillas = inicio > 0 && texto[inicio - 1] == '"';
    if (entreComillas) {
        exigir(elemento.find('"') == std::string_view::npos,
               "un elemento entre comillas no lleva comillas");
        return;
    }
    exigir(elemento.find_first_of(",\r\n") == std::string_view::npos,
           "un elemento sin comillas no lleva separadores");
    exigir(elemento.empty() || (elemento[0] != ' ' && elemento[0] != '\t'),
           "un elemento sin comillas no empieza por un blanco");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view texto = comoTexto(datos, tamano);
    FlujoElementos flujo(texto);
    std::size_t finAnterior = 0;
    std::size_t elementos = 0;
    while (true) {
        const bool terminado = flujo.terminado();
        const auto elemento = flujo.siguiente();
        exigir(terminado == !elemento, "terminado dice si queda algún elemento");
        if (!elemento)
            break;
        const auto inicio = static_cast<std::size_t>(elemento->data() - texto.data());
        exigir(inicio >= finAnterior && inicio + elemento->size() <= texto.size(),
               "los elementos son trozos del texto, en orden y sin solaparse");
        comprobarElemento(texto, *elemento, inicio);
        finAnterior = inicio + elemento->size();
        exigir(++elementos <= texto.size(), "no hay más elementos que caracteres");
    }
    exigir(flujo.terminado() && !flujo.siguiente(), "un flujo terminado sigue terminado");
    return 0;
}
