#pragma once

// The converter's exit status: 0 when every input was converted, else the kind of the first
// failure met. Scripts branch on these numbers, and --help lists them: never renumber.
enum class CodigoSalida : int {
    Bien = 0,
    ErrorInterno = 1,        // a fault of the program itself
    Uso = 2,                 // the command line, or a value given in it, is not valid
    EntradaAusente = 3,      // an input file is missing or cannot be read
    EntradaRechazada = 4,    // an input file was read but refused, or not read whole
    NoExportable = 5,        // the document cannot give that output (names, points, system...)
    PlantillaAusente = 6,    // a template the output is built from is missing
    SalidaNoEscrita = 7,     // the output could not be written, or would replace an input
    GeometriaRechazable = 8, // the geometry check found what the cadastre refuses
};
