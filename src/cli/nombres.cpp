/*
 * Applies parcel names from the options and from the names files to the document. One Nombrador is
 * shared by the options and both files, so its set of named parcels catches a parcel named twice
 * across all of them. Options are applied first, by position, then the references file, then the
 * identifiers file. The first refusal stops everything, and the names applied before it stay.
 */
#include "nombres.h"

#include "fichero_nombres.h"

#include "model/identificador.h"
#include "model/texto_utf8.h"

#include <algorithm>
#include <set>

namespace {

inline constexpr const char* MENSAJE_CARACTER_PROHIBIDO =
    "No se admite estos caracteres en el nombre identificativo";

class Nombrador {
public:
    Nombrador(trazalia::ConjuntoParcelas& conjunto, Informe& informe)
        : conjunto_(conjunto)
        , informe_(informe) {}

    // Where the name comes from: "" for an option, "file, línea n: " for a file's line, whose
    // faults are the file's.
    bool nombrar(int parcela, const NombreParcela& nombre, const std::string& donde);

private:
    trazalia::ConjuntoParcelas& conjunto_;
    Informe& informe_;
    // Parcel numbers named so far, across the options and both files.
    std::set<int> nombradas_;
};

bool Nombrador::nombrar(int parcela, const NombreParcela& nombre, const std::string& donde) {
    // Only the upper bound is checked here; parcel 5 in a document of 3 parcels fails with
    // NoExportable, whatever the source of the name.
    if (parcela > conjunto_.numParcelas()) {
        informe_.fallar(CodigoSalida::NoExportable, donde + "no hay parcela " +
                                                        std::to_string(parcela) +
                                                        ": el fichero de entrada tiene " +
                                                        std::to_string(conjunto_.numParcelas()));
        return false;
    }
    // A bad name from an option is a usage fault, while one from a file line is a rejection of
    // that file.
    const CodigoSalida rechazo = donde.empty() ? CodigoSalida::Uso : CodigoSalida::EntradaRechazada;
    // insert returns false for a number already in the set, so a second naming of the same parcel
    // fails.
    if (!nombradas_.insert(parcela).second) {
        informe_.fallar(rechazo,
                        donde + "la parcela " + std::to_string(parcela) + " ya tiene nombre");
        return false;
    }
    if (!nombre.referencia) {
        // For identifiers, text that is not valid UTF-8 is refused the same way as text with a
        // forbidden character. References skip this check.
        const auto caracteres = trazalia::caracteresUtf8(nombre.texto);
        if (!caracteres ||
            std::ranges::any_of(*caracteres, trazalia::esCaracterProhibidoIdentificativo)) {
            informe_.fallar(rechazo,
                            donde + MENSAJE_CARACTER_PROHIBIDO + ": «" + nombre.texto + "»");
            return false;
        }
    }
    trazalia::Parcela& p = conjunto_.parcela(parcela);
    // Sets which of the two fields names the parcel. The other field keeps its text.
    p.esRefCatastral = nombre.referencia;
    (nombre.referencia ? p.refCatastral : p.identificativo) = nombre.texto;
    return true;
}

bool nombrarDesdeFichero(Nombrador& nombrador, const std::string& ruta, bool referencia,
                         Informe& informe) {
    const auto lineas = leerFicheroNombres(ruta, informe);
    if (!lineas)
        return false;
    for (const LineaNombre& linea : *lineas) {
        const std::string donde = ruta + ", línea " + std::to_string(linea.linea) + ": ";
        if (!nombrador.nombrar(linea.parcela, {referencia, linea.nombre}, donde))
            return false;
    }
    return true;
}

} // namespace

bool nombrarParcelas(trazalia::ConjuntoParcelas& conjunto, const Opciones& opciones,
                     Informe& informe) {
    Nombrador nombrador(conjunto, informe);
    // The options name parcels 1, 2, ... in the order they were given.
    int parcela = 0;
    for (const NombreParcela& nombre : opciones.nombres) {
        if (!nombrador.nombrar(++parcela, nombre, ""))
            return false;
    }
    if (opciones.ficheroReferencias &&
        !nombrarDesdeFichero(nombrador, *opciones.ficheroReferencias, true, informe))
        return false;
    return !opciones.ficheroIdentificativos ||
           nombrarDesdeFichero(nombrador, *opciones.ficheroIdentificativos, false, informe);
}
