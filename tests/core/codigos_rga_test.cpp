#include "proyecto/codigos_rga.h"

#include <gtest/gtest.h>

#include <string>

namespace trazalia::rga {
namespace {

// A text of each length around the four characters taken at a time, with its codes as the
// file keeps them: each character's byte, then a zero byte.
std::string textoDe(std::size_t largo) {
    std::string texto;
    for (std::size_t i = 0; i < largo; ++i)
        texto += static_cast<char>('a' + i);
    return texto;
}

std::string codigosDe(const std::string& texto) {
    std::string codigos;
    for (const char c : texto) {
        codigos += c;
        codigos += '\0';
    }
    return codigos;
}

TEST(CodigosRga, EnsancharDaUnCodigoPorCaracterYDiceSiHayAlgunoNoAscii) {
    for (std::size_t largo = 0; largo <= 11; ++largo) {
        for (std::size_t fuera = 0; fuera <= largo; ++fuera) { // fuera == largo: all ASCII
            std::string texto = textoDe(largo);
            if (fuera < largo)
                texto[fuera] = static_cast<char>(0xF1); // ñ in Windows-1252
            std::string codigos(2 * largo, '\x55');
            const unsigned char todos = ensancharCodigos(texto.data(), largo, codigos.data());
            EXPECT_EQ(codigos, codigosDe(texto)) << largo << " " << fuera;
            EXPECT_EQ(todos >= 0x80, fuera < largo) << largo << " " << fuera;
        }
    }
}

TEST(CodigosRga, EstrecharTomaElByteBajoYDiceSiAlgunCodigoPasaDe255) {
    for (std::size_t largo = 0; largo <= 11; ++largo) {
        for (std::size_t fuera = 0; fuera <= largo; ++fuera) { // fuera == largo: all ASCII
            const std::string texto = textoDe(largo);
            std::string codigos = codigosDe(texto);
            std::string leido(largo, '\x55');
            EXPECT_EQ(estrecharCodigos(codigos.data(), largo, leido.data()).altos, 0);
            EXPECT_EQ(leido, texto);
            if (fuera == largo)
                continue;
            codigos[2 * fuera] = static_cast<char>(0xBA); // º
            const CodigosLeidos noAscii = estrecharCodigos(codigos.data(), largo, leido.data());
            EXPECT_EQ(noAscii.altos, 0) << largo << " " << fuera;
            EXPECT_GE(noAscii.bajos, 0x80) << largo << " " << fuera;
            EXPECT_EQ(static_cast<unsigned char>(leido[fuera]), 0xBA);
            codigos[2 * fuera + 1] = 1; // code 442
            EXPECT_NE(estrecharCodigos(codigos.data(), largo, leido.data()).altos, 0)
                << largo << " " << fuera;
        }
    }
}

} // namespace
} // namespace trazalia::rga
