/*
 * Tests the checks on the keys that become parcel names in the GML. esCaracterClaveGml decides,
 * character by character, which code points a key may hold. comprobarClavesGml returns the message
 * for the first empty, invalid or repeated key, or nullopt when all are valid. Its flag chooses
 * between all parcels of a general file and the current parcel only. gmlParcelaIndividual refuses
 * with the same text in its rechazo field.
 */
#include "gml/clave_gml.h"
#include "gml/gml_parcela.h"
#include "support/parcelas_gml.h"

#include <gtest/gtest.h>

using namespace trazalia;
using namespace trazalia::prueba;

TEST(ClaveGml, NameCharactersAreThoseBothXmlEditionsAllowWithinWindows1252) {
    for (char32_t admitido :
         {U'A', U'Z', U'a', U'z', U'0', U'9', U'-', U'.', U'_', U'·', U'À', U'Ö', U'Ø', U'ö',
          U'ø', U'ÿ', U'Ñ', U'ñ', U'ç', U'ü', U'Œ', U'œ', U'Š', U'š', U'Ž', U'ž', U'Ÿ', U'ƒ'}) {
        // The code point is streamed on failure so the message shows which character was
        // misjudged.
        EXPECT_TRUE(esCaracterClaveGml(admitido)) << static_cast<unsigned>(admitido);
    }
    for (char32_t rechazado :
         {U' ', U'\t', U'\0', U'&', U'<', U'>', U'"', U'\'', U':', U'/', U'\\',     U'#',      U'%',
          U'(', U'+',  U',',  U';', U'=', U'@', U'[', U'`',  U'{', U'~', U'\u007F', U'\u00A0', U'ª',
          U'º', U'¿',  U'×',  U'÷', U'€', U'ˆ', U'˜', U'™',  U'‰', U'–', U'…',      U'\u0081',
          U'Ĳ',    // a name character from XML 1.0's fifth edition on only
          U'α'}) { // beyond Windows-1252
        EXPECT_FALSE(esCaracterClaveGml(rechazado)) << static_cast<unsigned>(rechazado);
    }
}

TEST(ClaveGml, KeyThatCannotBeAnXmlNameIsRefusedNamingTheParcelAndTheCharacter) {
    struct Caso {
        const char* clave;
        const char* caracter;
    };
    // Each case puts the bad key in parcel 3 after two valid keys. The expected message quotes the
    // offending character exactly as it appears in the key.
    for (const Caso& caso : {Caso{"FINCA 1", " "}, Caso{"A&B", "&"}, Caso{"A<B", "<"},
                             Caso{"AÑO€", "€"}, Caso{"Ĳssel", "Ĳ"}, Caso{"A:B", ":"},
                             Caso{"A\"B", "\""}, Caso{"12-B'", "'"}, Caso{"A\xFF", "\xFF"}}) {
        ConjuntoParcelas conjunto = conjuntoDe({parcelaLocal("A", rectangulo(0, 0, 1, 1)),
                                                parcelaLocal("B", rectangulo(0, 0, 1, 1)),
                                                parcelaLocal(caso.clave, rectangulo(0, 0, 1, 1))},
                                               3);
        const std::string mensaje =
            "La parcela 3 tiene en su nombre un carácter que el GML no admite: \"" +
            std::string(caso.caracter) + "\"";
        EXPECT_EQ(comprobarClavesGml(conjunto, true), mensaje) << caso.clave;
        // The flag false checks only the current parcel (see the repeated-key test below). So
        // getting the same message both ways shows that parcel 3 is the parcel examined in that
        // mode.
        EXPECT_EQ(comprobarClavesGml(conjunto, false), mensaje) << caso.clave;
        // The individual export must refuse with the very same text rather than write an invalid
        // id.
        EXPECT_EQ(gmlParcelaIndividual(conjunto, "ETRS89 HUSO 30", {}, {}).rechazo, mensaje);
    }
}

TEST(ClaveGml, EmptyKeyIsRefusedForTheNameTheParcelUses) {
    Parcela identificativoVacio = parcelaLocal("", rectangulo(0, 0, 1, 1));
    identificativoVacio.refCatastral = "1234501VK4713S"; // passes the export's own checks
    // The key checked is the name the parcel's own choice selects. An empty identifier is refused
    // even though a cadastral reference is set.
    EXPECT_EQ(comprobarClavesGml(conjuntoDe({identificativoVacio}), false),
              "La parcela 1 no tiene identificativo con el que nombrarla en el GML");
    Parcela referenciaVacia = parcelaCatastral("", rectangulo(0, 0, 1, 1));
    referenciaVacia.identificativo = "FINCA";
    // Reversed: a parcel named by cadastral reference with an empty reference is refused even
    // though it has an identifier. Parcel 1's key "A" is valid despite its empty ring.
    EXPECT_EQ(comprobarClavesGml(conjuntoDe({parcelaLocal("A", {}), referenciaVacia}), true),
              "La parcela 2 no tiene referencia catastral con la que nombrarla en el GML");
}

TEST(ClaveGml, RepeatedKeyInTheGeneralFileIsRefusedNamingBothParcels) {
    const auto anillo = rectangulo(0, 0, 1, 1);
    ConjuntoParcelas repetida =
        conjuntoDe({parcelaLocal("A", anillo), parcelaLocal("FINCA", anillo),
                    parcelaCatastral("FINCA", anillo), parcelaLocal("FINCA", anillo),
                    parcelaLocal("X Y", anillo)});
    // Only parcels 2 and 4 are both local "FINCA". Parcel 3 is named by cadastral reference, so
    // its "FINCA" does not clash. The repeat is reported rather than the space in parcel 5's key,
    // because parcel 4 is reached first.
    EXPECT_EQ(comprobarClavesGml(repetida, true),
              "Las parcelas 2 y 4 tienen el mismo nombre, FINCA, y el GML no admite dos parcelas "
              "con el mismo nombre");
    EXPECT_EQ(comprobarClavesGml(repetida, false), std::nullopt); // only the current parcel

    // The same text under the two namespaces gives different ids; case matters in XML.
    ConjuntoParcelas distintas =
        conjuntoDe({parcelaLocal("FINCA", anillo), parcelaCatastral("FINCA", anillo),
                    parcelaLocal("finca", anillo)});
    // Local versus cadastral, and upper versus lower case, all give distinct ids, so no repeat is
    // found.
    EXPECT_EQ(comprobarClavesGml(distintas, true), std::nullopt);
}
