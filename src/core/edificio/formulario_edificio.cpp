/*
 * Maps a parcel's building data to the texts the building window shows, then stores what the user
 * leaves there. guardarFormulario checks each step in a fixed order, collects messages in
 * SalidaEdificio and names the box to send the user back to. The four count and area boxes are
 * checked through the CAMPOS_NUMERICOS table, which pairs each form field with its checker, box
 * and message.
 */
#include "edificio/formulario_edificio.h"

#include "edificio/codigos_edificio.h"
#include "edificio/fecha_edificio.h"
#include "edificio/precision_edificio.h"
#include "model/numeros.h"

#include <algorithm>
#include <utility>

namespace trazalia {

namespace {

// As a box shows a number: no blank before it.
std::string enteroRedondeado(double valor) {
    std::string texto = textoNumero(redondear(valor, 0));
    // Every blank is removed, not only a leading one.
    std::erase(texto, ' ');
    return texto;
}

// Returns false when the date is refused. A box left at "//" holds no date: the user never
// filled it, so there is nothing to tell, and the date stays as it was.
bool guardarFecha(const std::string& tecleada, std::string& guardada, SalidaEdificio& salida) {
    if (tecleada == FECHA_EN_BLANCO)
        return true;
    const FechaComprobada fecha = comprobarFecha(tecleada);
    if (fecha.fallo != FalloFecha::Ninguno) {
        salida.mensajes.emplace_back(mensajeFecha(fecha.fallo));
        return false;
    }
    guardada = fecha.guardada;
    return true;
}

bool esEntero(const std::string& texto) {
    // An empty text passes, which lets a count box be left empty.
    return std::ranges::all_of(texto, [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with at most one decimal point, once the blanks a thousands group leaves are dropped.
bool esSuperficie(const std::string& tecleada) {
    std::string texto = tecleada;
    std::erase(texto, ' ');
    const auto punto = std::ranges::count(texto, '.');
    return punto <= 1 && texto != "." &&
           std::ranges::all_of(texto, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

struct CampoNumerico {
    const std::string FormularioEdificio::*texto;
    CajaEdificio caja;
    bool (*valido)(const std::string&);
    const char* mensaje;
};

// Table order decides which box is reported when several are wrong.
const CampoNumerico CAMPOS_NUMERICOS[] = {
    {&FormularioEdificio::inmuebles, CajaEdificio::Inmuebles, esEntero,
     "El número de inmuebles ha de ser un número entero, 0 o más, o quedar vacío"},
    {&FormularioEdificio::viviendas, CajaEdificio::Viviendas, esEntero,
     "El número de viviendas ha de ser un número entero, 0 o más, o quedar vacío"},
    {&FormularioEdificio::plantas, CajaEdificio::Plantas, esEntero,
     "El número de plantas ha de ser un número entero, 0 o más, o quedar vacío"},
    {&FormularioEdificio::superficie, CajaEdificio::Superficie, esSuperficie,
     "La superficie construida ha de ser un número de metros cuadrados, 0 o más, con punto "
     "decimal, o quedar vacía"},
};

// The first count or area the file could not carry, with its message; none when all can.
CajaEdificio numeroRechazado(const FormularioEdificio& formulario, SalidaEdificio& salida) {
    for (const CampoNumerico& campo : CAMPOS_NUMERICOS)
        if (!campo.valido(formulario.*campo.texto)) {
            salida.mensajes.emplace_back(campo.mensaje);
            // Only the first failing field gets a message.
            return campo.caja;
        }
    return CajaEdificio::Ninguna;
}

void guardarSiConocido(std::span<const CodigoEdificio> tabla, const std::string& mostrado,
                       std::string& codigo) {
    // A text the table lacks leaves the stored code unchanged, so a code the list does not know
    // survives a save.
    if (auto conocido = codigoDeTexto(tabla, mostrado))
        codigo = std::move(*conocido);
}

} // namespace

FormularioEdificio formularioDe(const DatosEdificio& datos, double superficieParcela) {
    // A stored precision that precisionAdmitida refuses is shown as the proposed one.
    return {
        .condicion = textoDeCodigo(CONDICIONES_CONSTRUCCION, datos.condicion),
        .fechaComienzo = fechaMostrada(datos.fechaComienzo),
        .fechaFinal = fechaMostrada(datos.fechaFinal),
        .uso = textoDeCodigo(USOS_EDIFICIO, datos.uso),
        .inmuebles = datos.numInmuebles,
        .viviendas = datos.numViviendas,
        .plantas = datos.numPlantas,
        .superficie = datos.superficieConstruida.empty() ? enteroRedondeado(superficieParcela)
                                                         : datos.superficieConstruida,
        .precision = precisionMostrada(datos.precision),
        .esPiscina = datos.esPiscina == 1,
    };
}

SalidaEdificio guardarFormulario(const FormularioEdificio& formulario, DatosEdificio& datos) {
    SalidaEdificio salida;
    guardarSiConocido(CONDICIONES_CONSTRUCCION, formulario.condicion, datos.condicion);
    // For a pool only the condition is stored, with no message.
    if (formulario.esPiscina)
        return salida;
    if (!guardarFecha(formulario.fechaComienzo, datos.fechaComienzo, salida)) {
        salida.corregir = CajaEdificio::FechaComienzo;
        return salida;
    }
    if (!guardarFecha(formulario.fechaFinal, datos.fechaFinal, salida)) {
        salida.corregir = CajaEdificio::FechaFinal;
        return salida;
    }
    // The condition was already stored above, so the new one decides. A start date is kept, but an
    // end date is cleared even if just typed.
    if (datos.condicion == CONDICION_EN_CONSTRUCCION)
        datos.fechaFinal.clear();
    guardarSiConocido(USOS_EDIFICIO, formulario.uso, datos.uso);
    salida.corregir = numeroRechazado(formulario, salida);
    if (salida.corregir != CajaEdificio::Ninguna)
        return salida;
    datos.numInmuebles = formulario.inmuebles;
    // Only an empty dwellings count becomes "0". The other empty counts are stored empty.
    datos.numViviendas = formulario.viviendas.empty() ? "0" : formulario.viviendas;
    datos.numPlantas = formulario.plantas;
    datos.superficieConstruida = formulario.superficie;
    // The counts and area are stored before this check, so a refused precision leaves them saved.
    if (!precisionAdmitida(formulario.precision)) {
        salida.mensajes.emplace_back(MENSAJE_PRECISION);
        salida.corregir = CajaEdificio::Precision;
        return salida;
    }
    datos.precision = formulario.precision;
    return salida;
}

} // namespace trazalia
