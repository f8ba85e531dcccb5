/*
 * Tests ConjuntoParcelas, the numbered set of parcels with one current parcel. Parcels are
 * numbered from 1. colocarParcelas writes a vector of parcels from a given position, replacing
 * later parcels or growing the set. The current number is kept within 1..numParcelas by
 * ponerParcelaActual, quitarParcela, seleccionarParcela and colocarParcelas. Emptying, deleting in
 * place, labelling and selection are each checked for their effect on the parcels and on the
 * current one.
 */
#include "model/conjunto_parcelas.h"

#include <gtest/gtest.h>

using namespace trazalia;

namespace {

// Every parcel gets a three-point ring, so a slot that later equals Parcela{} was really blanked.
ConjuntoParcelas conjuntoDe(int parcelas) {
    ConjuntoParcelas conjunto;
    conjunto.colocarParcelas(2, std::vector<Parcela>(parcelas - 1));
    for (int i = 1; i <= parcelas; ++i)
        conjunto.parcela(i).puntos = {{"1", 1, 1}, {"2", 2, 1}, {"3", 2, 2}};
    return conjunto;
}

} // namespace

TEST(ConjuntoParcelas, StartsWithOneEmptyParcelNamedByCadastralReference) {
    ConjuntoParcelas conjunto;
    EXPECT_EQ(conjunto.numParcelas(), 1);
    EXPECT_EQ(conjunto.parcelaActual(), 1);
    EXPECT_EQ(conjunto.NumDecimales, 0);
    EXPECT_TRUE(conjunto.actual().puntos.empty());
    EXPECT_TRUE(conjunto.actual().esRefCatastral);
}

TEST(ConjuntoParcelas, EmptyingLeavesOneBlankParcelNamedByIdentifier) {
    ConjuntoParcelas conjunto = conjuntoDe(3);
    conjunto.ponerParcelaActual(2);
    conjunto.modoMezcla = true;
    conjunto.superficiesIslas[1] = 5;
    // Emptying resets mix mode and island areas along with the parcels, leaving a single default
    // parcel as current.
    conjunto.vaciarConjunto();
    EXPECT_EQ(conjunto.numParcelas(), 1);
    EXPECT_EQ(conjunto.parcelaActual(), 1);
    EXPECT_EQ(conjunto.actual(), Parcela{});
    EXPECT_FALSE(conjunto.modoMezcla);
    EXPECT_EQ(conjunto.superficiesIslas[1], 0);
    // Access by number is checked, so a number past the end throws instead of reading out of
    // range.
    EXPECT_THROW(conjunto.parcela(2), std::out_of_range);
}

TEST(ConjuntoParcelas, GrowingKeepsExistingParcelsAndAddsBlankOnes) {
    ConjuntoParcelas conjunto = conjuntoDe(2);
    conjunto.parcela(2).refCatastral = "9872023VH5797S";
    // Two parcels placed from position 3 fill slots 3 and 4 and leave parcel 2 untouched.
    conjunto.colocarParcelas(3, std::vector<Parcela>(2));
    EXPECT_EQ(conjunto.parcela(2).refCatastral, "9872023VH5797S");
    EXPECT_EQ(conjunto.parcela(4), Parcela{});
}

TEST(ConjuntoParcelas, PlacedParcelsReplaceTheLaterOnesAndTheCurrentStaysInTheSet) {
    ConjuntoParcelas conjunto = conjuntoDe(4);
    conjunto.parcela(1).refCatastral = "PRIMERA";
    conjunto.ponerParcelaActual(4);
    Parcela nueva;
    nueva.refCatastral = "NUEVA";
    // Placing one parcel at 2 drops parcels 3 and 4, and the current parcel 4 falls back to the
    // new last, 2.
    conjunto.colocarParcelas(2, {nueva});
    EXPECT_EQ(conjunto.numParcelas(), 2);
    EXPECT_EQ(conjunto.parcelaActual(), 2);
    EXPECT_EQ(conjunto.parcela(1).refCatastral, "PRIMERA");
    EXPECT_EQ(conjunto.parcela(2).refCatastral, "NUEVA");

    // Even with an empty vector, one blank parcel remains, so the set never has zero parcels.
    conjunto.colocarParcelas(1, {});
    EXPECT_EQ(conjunto.numParcelas(), 1);
    EXPECT_EQ(conjunto.actual(), Parcela{});
}

TEST(ConjuntoParcelas, TheCurrentParcelIsAlwaysOneOfTheSet) {
    struct Caso {
        int pedida;
        int actual;
    };
    // Requests below 1 become 1, and requests past the count become the last parcel.
    for (const Caso caso : {Caso{-3, 1}, Caso{0, 1}, Caso{1, 1}, Caso{3, 3}, Caso{4, 3}}) {
        ConjuntoParcelas conjunto = conjuntoDe(3);
        conjunto.ponerParcelaActual(caso.pedida);
        EXPECT_EQ(conjunto.parcelaActual(), caso.actual) << caso.pedida;
    }
    ConjuntoParcelas conjunto = conjuntoDe(3);
    conjunto.ponerParcelaActual(3);
    // Removing the current last parcel moves the current one to the new last.
    conjunto.quitarParcela(3);
    EXPECT_EQ(conjunto.parcelaActual(), 2);
}

TEST(ConjuntoParcelas, LabelFollowsTheParcelsOwnNamingChoice) {
    ConjuntoParcelas conjunto = conjuntoDe(4);
    conjunto.parcela(1).esRefCatastral = true;
    conjunto.parcela(1).refCatastral = "9872023VH5797S";
    conjunto.parcela(2).esRefCatastral = false;
    conjunto.parcela(2).identificativo = "Huerta-2";
    conjunto.parcela(2).refCatastral = "IGNORADA";
    conjunto.parcela(3).esRefCatastral = true;
    conjunto.parcela(3).identificativo = "SOLO-IDENT";
    // The label is the name the parcel's choice selects, and an empty selected name falls back to
    // the parcel number. Parcel 3 is named by reference with none set, so it shows "3" despite
    // having an identifier.
    const std::vector<std::string> esperado{"9872023VH5797S", "Huerta-2", "3", "4"};
    EXPECT_EQ(conjunto.rellenarListaParcelas(), esperado);
}

TEST(ConjuntoParcelas, SelectionClampsStampsSystemAndDropsDeclaredArea) {
    struct Caso {
        int posicion;
        int actual;
    };
    // Positions count from 0 and are clamped. Position 2 selects parcel 3, -1 and 0 give parcel 1,
    // and 7 gives parcel 3.
    for (const Caso caso : {Caso{-1, 1}, Caso{0, 1}, Caso{2, 3}, Caso{7, 3}}) {
        ConjuntoParcelas conjunto = conjuntoDe(3);
        // The declared area is set on the parcel that ends up selected, to show that selection
        // clears it.
        conjunto.parcela(caso.actual).superficieFijada = 1234.5f;
        conjunto.seleccionarParcela(caso.posicion, "ETRS89 HUSO 29");
        EXPECT_EQ(conjunto.parcelaActual(), caso.actual) << caso.posicion;
        EXPECT_EQ(conjunto.actual().sistemaReferencia, "ETRS89 HUSO 29");
        EXPECT_EQ(conjunto.actual().superficieFijada, 0);
    }
}

TEST(ConjuntoParcelas, DeletingTheOnlyParcelDoesNothing) {
    ConjuntoParcelas conjunto = conjuntoDe(1);
    const Parcela antes = conjunto.actual();
    // With one parcel, deletion is refused and returns false, leaving the parcel as it was.
    EXPECT_FALSE(conjunto.eliminarParcela());
    EXPECT_EQ(conjunto.actual(), antes);
}

TEST(ConjuntoParcelas, DeletingBlanksTheSlotInPlaceAndKeepsRecintosAndSystem) {
    ConjuntoParcelas conjunto = conjuntoDe(3);
    conjunto.ponerParcelaActual(2);
    Parcela& p = conjunto.actual();
    p.islas = {{1, 3, "ISLA"}};
    p.puntosIslas = p.puntos;
    p.tieneRecintos = VERDADERO;
    p.recintos = {{p.puntos}};
    p.sistemaReferencia = "ETRS89 HUSO 30";
    p.edificio.esPiscina = 1;
    p.edificio.uso = "1_residential";
    p.esEdificio = true;
    p.superficie = 12;
    p.superficieFijada = 13;
    p.inicioCargados = 2;

    // The slot is blanked, not removed, so the reference `p` still refers to the same slot and the
    // count stays 3.
    ASSERT_TRUE(conjunto.eliminarParcela());

    EXPECT_EQ(conjunto.numParcelas(), 3);
    EXPECT_TRUE(p.puntos.empty());
    EXPECT_TRUE(p.islas.empty());
    EXPECT_EQ(p.refCatastral, "ELIMINADA");
    EXPECT_EQ(p.identificativo, "ELIMINADA");
    EXPECT_EQ(p.superficie, 0);
    EXPECT_EQ(p.superficieFijada, 0);
    EXPECT_EQ(p.inicioCargados, 0);
    EXPECT_EQ(p.edificio, DatosEdificio{});
    EXPECT_FALSE(p.esEdificio);
    EXPECT_EQ(p.tieneRecintos, VERDADERO);
    EXPECT_EQ(p.recintos.size(), 1u);
    EXPECT_EQ(p.sistemaReferencia, "ETRS89 HUSO 30");
    // Index 1 of the list is parcel 2, now labelled with the deletion mark.
    EXPECT_EQ(conjunto.rellenarListaParcelas()[1], "ELIMINADA");
}
