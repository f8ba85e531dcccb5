// The template reader shared by the building GML and the DXF templates: every template file
// goes through lineasPlantilla once found. Checked: every line comes out in UTF-8, and back in
// Windows-1252 it is a piece of the file, the lines in file order; there are no more lines
// than the file has characters.
#include "comprobaciones.h"

#include "io/plantilla.h"
#include "model/texto_ansi.h"

using namespace trazalia;
using namespace trazalia::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view contenido = comoTexto(datos, tamano);
    const std::vector<std::string> lineas = lineasPlantilla(contenido);
    exigir(lineas.size() <= contenido.size(), "no hay más líneas que caracteres");
    std::size_t desde = 0;
    for (const std::string& linea : lineas) {
        exigir(utf8Valido(linea), "las líneas de una plantilla son UTF-8");
        const std::string ansi = utf8AAnsi(linea);
        const std::size_t donde = contenido.find(ansi, desde);
        exigir(donde != std::string_view::npos, "cada línea es un trozo de la plantilla, en orden");
        desde = donde + ansi.size();
    }
    return 0;
}
