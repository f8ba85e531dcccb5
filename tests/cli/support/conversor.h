#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace trazalia::prueba {

struct Conversion {
    int estado = -1;     // exit status; -1 when the converter could not run or was killed
    std::string salida;  // standard output
    std::string errores; // standard error
};

// Runs the converter (the built one, unless another copy is named) with these arguments, each
// passed as it is.
Conversion convertir(const std::vector<std::string>& argumentos,
                     const std::filesystem::path& programa = TRAZALIA_CLI);

std::filesystem::path fixture(const std::string& nombre);

// The whole file, or "" when there is none.
std::string bytesDe(const std::filesystem::path& ruta);

// True when an installed package holds the shipped files in the system's folder, where every
// copy of the converter finds them: a copy cannot then be without templates or schemas.
bool instaladoEnElSistema();

// The names of the files in a folder, sorted.
std::vector<std::string> ficherosEn(const std::filesystem::path& carpeta);

// A fresh folder for one test, removed with it.
class CarpetaPrueba {
public:
    CarpetaPrueba();
    ~CarpetaPrueba();
    CarpetaPrueba(const CarpetaPrueba&) = delete;
    CarpetaPrueba& operator=(const CarpetaPrueba&) = delete;

    const std::filesystem::path& ruta() const { return ruta_; }
    std::filesystem::path operator/(const std::string& nombre) const { return ruta_ / nombre; }
    // A copy of the fixture in the folder, so that outputs written beside it stay here.
    std::filesystem::path copiar(const std::string& fixture) const;
    std::filesystem::path escribir(const std::string& nombre, const std::string& bytes) const;

private:
    std::filesystem::path ruta_;
};

} // namespace trazalia::prueba
