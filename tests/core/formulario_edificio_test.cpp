/*
 * Checks how building details move between stored parcel data and the edit form. Lookup tables
 * turn the Spanish texts of the condition and use lists into stored codes and back. formularioDe
 * fills the form from stored data and proposes values when the parcel was never edited.
 * guardarFormulario stores a filled form into the data box by box, stopping at the first box that
 * fails, and returns the messages to show and the box to correct. Each save case is described as
 * changes to what a fully valid form stores over earlier data.
 */
#include "edificio/codigos_edificio.h"
#include "edificio/formulario_edificio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace trazalia {
namespace {

// The expected date messages. The cases compare message vectors whole, so any change in the
// wording the form code produces must be matched here.
const std::string FORMATO =
    "Formato de fecha incorrecto. Insértelo con el siguiente formato: dd/mm/aaaa";
const std::string DIA = "Formato de fecha incorrecto. Día del mes incorrecto. Insértelo con el "
                        "siguiente formato: dd/mm/aaaa";
const std::string MES = "Formato de fecha incorrecto. Numeración de mes incorrecto. Insértelo "
                        "con el siguiente formato: dd/mm/aaaa";
const std::string ANIO = "Formato de fecha incorrecto. Numeraciónb de año incorrecto. Insértelo "
                         "con el siguiente formato: dd/mm/aaaa";
const std::string PRECISION = "Precisión muy elevada o no adecuada";

// Earlier stored data whose text fields all differ from the valid form's. A test can then see
// which fields a save overwrote and which kept their old value.
DatosEdificio anteriores() {
    return {.condicion = "ruin",
            .fechaComienzo = "1990-05-06",
            .fechaFinal = "1991-07-08",
            .uso = "3_industrial",
            .numInmuebles = "9",
            .numViviendas = "8",
            .numPlantas = "7",
            .superficieConstruida = "600",
            .precision = "0.1",
            .esPiscina = 0};
}

// A form that passes every check. Its dates are typed as dd/mm/aaaa and its lists hold the
// displayed texts.
FormularioEdificio rellenado() {
    return {.condicion = "Funcional",
            .fechaComienzo = "01/02/2020",
            .fechaFinal = "15/10/2021",
            .uso = "Residencial",
            .inmuebles = "12",
            .viviendas = "10",
            .plantas = "4",
            .superficie = "1520",
            .precision = "0.3",
            .esPiscina = false};
}

// What the valid form leaves in the parcel.
DatosEdificio guardado() {
    // Matches rellenado after conversion: 01/02/2020 becomes 2020-02-01, Funcional becomes
    // functional, Residencial becomes 1_residential, and esPiscina false is stored as 0.
    return {.condicion = "functional",
            .fechaComienzo = "2020-02-01",
            .fechaFinal = "2021-10-15",
            .uso = "1_residential",
            .numInmuebles = "12",
            .numViviendas = "10",
            .numPlantas = "4",
            .superficieConstruida = "1520",
            .precision = "0.3",
            .esPiscina = 0};
}

// Both lists must round-trip: each displayed text gives its code, and the code reads back as that
// text. The exception is the commerce code. At least Servicios also maps to it, and it always
// reads back as Comercial.
TEST(CodigosEdificio, EveryEntryGivesItsCodeAndTheCodeReadsBack) {
    // Wrapping both arrays in span gives the loop one element type, even though the arrays may
    // differ in length.
    for (const auto& tabla : {std::span<const CodigoEdificio>(CONDICIONES_CONSTRUCCION),
                              std::span<const CodigoEdificio>(USOS_EDIFICIO)}) {
        for (const CodigoEdificio& entrada : tabla) {
            const auto codigo = codigoDeTexto(tabla, entrada.mostrado);
            ASSERT_TRUE(codigo.has_value()) << entrada.mostrado;
            EXPECT_EQ(*codigo, entrada.codigo);
            const std::string mostrado = textoDeCodigo(tabla, *codigo);
            EXPECT_EQ(mostrado,
                      entrada.codigo == "4_commerceAndServices" ? "Comercial" : entrada.mostrado);
        }
    }
}

// Lookups match the displayed text exactly, with no case folding or trimming, and a stored code is
// not accepted as a text. Reading back a code the list lacks, including the empty one, returns it
// unchanged.
TEST(CodigosEdificio, OnlyListEntriesHaveACode) {
    for (const char* texto : {"", "funcional", "Funcional ", "functional"})
        EXPECT_FALSE(codigoDeTexto(CONDICIONES_CONSTRUCCION, texto).has_value()) << texto;
    EXPECT_EQ(textoDeCodigo(USOS_EDIFICIO, "5_otro"), "5_otro");
    EXPECT_EQ(textoDeCodigo(USOS_EDIFICIO, ""), "");
}

// A default DatosEdificio stands for a building never edited. Its lists and counts are empty,
// dates show as //, precision is proposed as 0.2, and the area is proposed from the second
// argument rounded to whole metres. Ties go to the even number: 1234.5 gives 1234, 1235.5 gives
// 1236 and 0.3 gives 0.
TEST(FormularioEdificio, ParcelNeverEditedOpensWithProposals) {
    const FormularioEdificio esperado{.condicion = "",
                                      .fechaComienzo = "//",
                                      .fechaFinal = "//",
                                      .uso = "",
                                      .inmuebles = "",
                                      .viviendas = "",
                                      .plantas = "",
                                      .superficie = "1234",
                                      .precision = "0.2",
                                      .esPiscina = false};
    EXPECT_EQ(formularioDe(DatosEdificio{}, 1234.5), esperado);
    EXPECT_EQ(formularioDe(DatosEdificio{}, 1235.5).superficie, "1236");
    EXPECT_EQ(formularioDe(DatosEdificio{}, 0.3).superficie, "0");
}

// Stored dates aaaa-mm-dd show as dd/mm/aaaa and an empty one as //. Codes show as list texts and
// esPiscina 1 as true. Because an area is stored, the computed 999 is ignored.
TEST(FormularioEdificio, StoredDataIsShownAsTheListsAndBoxesHaveIt) {
    const DatosEdificio datos{.condicion = "underConstruction",
                              .fechaComienzo = "2019-03-04",
                              .fechaFinal = "",
                              .uso = "4_commerceAndServices",
                              .numInmuebles = "3",
                              .numViviendas = "",
                              .numPlantas = "2",
                              .superficieConstruida = "310.5",
                              .precision = "0.44",
                              .esPiscina = 1};
    const FormularioEdificio esperado{.condicion = "En construcción",
                                      .fechaComienzo = "04/03/2019",
                                      .fechaFinal = "//",
                                      .uso = "Comercial",
                                      .inmuebles = "3",
                                      .viviendas = "",
                                      .plantas = "2",
                                      .superficie = "310.5",
                                      .precision = "0.44",
                                      .esPiscina = true};
    EXPECT_EQ(formularioDe(datos, 999), esperado);
}

// Every field of the earlier data is overwritten, and neither a message nor a box to correct is
// reported.
TEST(FormularioEdificio, ValidFormIsStoredWhole) {
    DatosEdificio datos = anteriores();
    const SalidaEdificio salida = guardarFormulario(rellenado(), datos);
    EXPECT_TRUE(salida.mensajes.empty());
    EXPECT_EQ(salida.corregir, CajaEdificio::Ninguna);
    EXPECT_EQ(datos, guardado());
}

// One save scenario: how to alter the valid form, the messages and box expected back, and how to
// adjust guardado() into the data expected afterwards.
struct CasoSalida {
    const char* nombre;
    std::function<void(FormularioEdificio&)> cambio;
    std::vector<std::string> mensajes;
    CajaEdificio corregir;
    std::function<void(DatosEdificio&)> esperado; // applied to the fully stored data
};

// Every case changes the valid form and is left over the previous data; what it expects is
// described as changes to what the valid form stores.
TEST(FormularioEdificio, EachExitStepStoresOrStopsAsTheUserIsTold) {
    // What each failure leaves shows the order of the steps: condition first, then start date, end
    // date, use, the counts with the area, and precision last.
    const DatosEdificio antes = anteriores();
    // Expected data when a count or the area is refused. Condition, dates and use are stored from
    // the form. The counts, the area and the precision keep their earlier values, because the
    // precision step is never reached.
    const auto sinNumeros = [&](DatosEdificio& d) {
        d.numInmuebles = antes.numInmuebles;
        d.numViviendas = antes.numViviendas;
        d.numPlantas = antes.numPlantas;
        d.superficieConstruida = antes.superficieConstruida;
        d.precision = antes.precision;
    };
    // Precision must be a decimal with a point. 0.5, 0.04, 0,3 and -0.2 are refused, while 0.44,
    // which rounds to four tenths, passes and is stored as typed. The area takes a space between
    // thousands but not a decimal comma. An empty dwellings box is stored as 0.
    const CasoSalida casos[] = {
        {"both dates left at //: no date, nothing said",
         [](auto& f) { f.fechaComienzo = f.fechaFinal = "//"; },
         {},
         CajaEdificio::Ninguna,
         [&](auto& d) {
             // Dates left at // keep what was stored before and raise no message.
             d.fechaComienzo = antes.fechaComienzo;
             d.fechaFinal = antes.fechaFinal;
         }},
        {"empty start date",
         [](auto& f) { f.fechaComienzo = ""; },
         {FORMATO},
         CajaEdificio::FechaComienzo,
         [&](auto& d) {
             // The start date is refused, so only the condition, stored before it, has changed.
             d = antes;
             d.condicion = "functional";
         }},
        {"start date short of a digit",
         [](auto& f) { f.fechaComienzo = "1/02/2020"; },
         {FORMATO},
         CajaEdificio::FechaComienzo,
         [&](auto& d) {
             d = antes;
             d.condicion = "functional";
         }},
        {"bad month in the end date",
         [](auto& f) { f.fechaFinal = "01/13/2020"; },
         {MES},
         CajaEdificio::FechaFinal,
         [&](auto& d) {
             // The end date is refused after the condition and start date were already stored.
             d = antes;
             d.condicion = "functional";
             d.fechaComienzo = "2020-02-01";
         }},
        {"31 February",
         [](auto& f) { f.fechaFinal = "31/02/2020"; },
         {DIA},
         CajaEdificio::FechaFinal,
         [&](auto& d) {
             d = antes;
             d.condicion = "functional";
             d.fechaComienzo = "2020-02-01";
         }},
        {"year out of range",
         [](auto& f) { f.fechaComienzo = "01/02/1700"; },
         {ANIO},
         CajaEdificio::FechaComienzo,
         [&](auto& d) {
             d = antes;
             d.condicion = "functional";
         }},
        {"under construction",
         [](auto& f) { f.condicion = "En construcción"; },
         {},
         CajaEdificio::Ninguna,
         [](auto& d) {
             // Under construction clears the stored end date, even though the form still holds
             // 15/10/2021.
             d.condicion = "underConstruction";
             d.fechaFinal = "";
         }},
        {"services",
         [](auto& f) { f.uso = "Servicios"; },
         {},
         CajaEdificio::Ninguna,
         [](auto& d) { d.uso = "4_commerceAndServices"; }},
        {"texts the lists do not have",
         [](auto& f) { f.condicion = f.uso = "otro"; },
         {},
         CajaEdificio::Ninguna,
         [&](auto& d) {
             // A text missing from a list silently keeps the earlier code.
             d.condicion = antes.condicion;
             d.uso = antes.uso;
         }},
        {"no dwellings typed",
         [](auto& f) { f.viviendas = ""; },
         {},
         CajaEdificio::Ninguna,
         [](auto& d) { d.numViviendas = "0"; }},
        // Counts and the built area the schema could not carry are refused; what the earlier
        // steps stored stays, and no count is stored.
        {"a count in words",
         [](auto& f) { f.inmuebles = "doce"; },
         {"El número de inmuebles ha de ser un número entero, 0 o más, o quedar vacío"},
         CajaEdificio::Inmuebles,
         sinNumeros},
        {"half a dwelling",
         [](auto& f) { f.viviendas = "2.5"; },
         {"El número de viviendas ha de ser un número entero, 0 o más, o quedar vacío"},
         CajaEdificio::Viviendas,
         sinNumeros},
        {"floors below zero",
         [](auto& f) { f.plantas = "-1"; },
         {"El número de plantas ha de ser un número entero, 0 o más, o quedar vacío"},
         CajaEdificio::Plantas,
         sinNumeros},
        {"an area with a decimal comma",
         [](auto& f) { f.superficie = "12,5"; },
         {"La superficie construida ha de ser un número de metros cuadrados, 0 o más, con "
          "punto decimal, o quedar vacía"},
         CajaEdificio::Superficie,
         sinNumeros},
        {"an area in thousands with a decimal point",
         [](auto& f) { f.superficie = "1 235.5"; },
         {},
         CajaEdificio::Ninguna,
         [](auto& d) { d.superficieConstruida = "1 235.5"; }},
        {"precision too coarse",
         [](auto& f) { f.precision = "0.5"; },
         {PRECISION},
         CajaEdificio::Precision,
         [&](auto& d) { d.precision = antes.precision; }},
        {"precision too fine",
         [](auto& f) { f.precision = "0.04"; },
         {PRECISION},
         CajaEdificio::Precision,
         [&](auto& d) { d.precision = antes.precision; }},
        {"precision with a comma",
         [](auto& f) { f.precision = "0,3"; },
         {PRECISION},
         CajaEdificio::Precision,
         [&](auto& d) { d.precision = antes.precision; }},
        {"negative precision",
         [](auto& f) { f.precision = "-0.2"; },
         {PRECISION},
         CajaEdificio::Precision,
         [&](auto& d) { d.precision = antes.precision; }},
        {"precision rounding to four tenths",
         [](auto& f) { f.precision = "0.44"; },
         {},
         CajaEdificio::Ninguna,
         [](auto& d) { d.precision = "0.44"; }},
        {"pool stores only the condition",
         [](auto& f) {
             // A pool stores only its condition. The empty start date and precision go unchecked,
             // and every other field keeps its earlier value.
             f.esPiscina = true;
             f.condicion = "Demolida";
             f.fechaComienzo = "";
             f.precision = "";
         },
         {},
         CajaEdificio::Ninguna,
         [&](auto& d) {
             d = antes;
             d.condicion = "demolished";
         }},
    };
    // Each case starts from a fresh valid form and a fresh copy of the earlier data, so no case
    // sees another's changes. SCOPED_TRACE tags failures with the case name.
    for (const CasoSalida& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        FormularioEdificio formulario = rellenado();
        caso.cambio(formulario);
        DatosEdificio datos = antes;
        const SalidaEdificio salida = guardarFormulario(formulario, datos);
        EXPECT_EQ(salida.mensajes, caso.mensajes);
        EXPECT_EQ(salida.corregir, caso.corregir);
        // The expectation is what the valid form alone would store, adjusted by the case.
        DatosEdificio esperado = guardado();
        caso.esperado(esperado);
        EXPECT_EQ(datos, esperado);
    }
}

} // namespace
} // namespace trazalia
