// The commands that edit beyond the point list: intersection point, merge, islands and the
// declared area.
#include "ventana/principal.h"

#include "dibujo/pantalla_dibujo.h"
#include "edicion/form_fusionar.h"
#include "edicion/form_interseccion.h"
#include "edicion/form_ref_islas.h"
#include "edicion/islas_parcela.h"
#include "edicion/mensajes_edicion.h"
#include "edicion/superficie_declarada.h"
#include "model/numeros.h"
#include "rejilla/rejilla_puntos.h"

#include <QLabel>
#include <QLocale>

namespace {

constexpr int PUNTOS_PARA_INTERSECCION = 4;

// A number as the desktop writes it: its decimal separator, no grouping, up to 15 digits.
QLocale localeSinGrupos() {
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local;
}

} // namespace

void Principal::crearInterseccion() {
    if (panel_->seleccion().vistaIslas ||
        conjunto_.actual().puntos.size() < PUNTOS_PARA_INTERSECCION)
        return;
    if (panel_->seleccion().modoBloque()) {
        mensaje(trazalia::MENSAJE_BLOQUE_ELEGIDO);
        return;
    }
    FormInterseccion formulario(plataforma_, conjunto_, this);
    formulario.exec();
    if (!formulario.puntoCreado())
        return;
    // The new point is the last: the listing ends in view, on the whole drawing.
    panel_->seleccion().peticionDesplazamiento = trazalia::PeticionDesplazamiento::UnaLineaAbajo;
    c_.dibujo->setZoomDibujo(1);
    mostrarDocumento(Refresco::Todo);
}

void Principal::fusionarParcelas() {
    quitarSeleccion();
    if (estado_.edificio) {
        mensaje("Por ahora no se admiten fusiones en Gml de edificio");
        return;
    }
    if (conjunto_.numParcelas() <= 1)
        return;
    FormFusionar formulario(plataforma_, conjunto_, this);
    formulario.exec();
    const trazalia::ResultadoFusion& resultado = formulario.resultado();
    mostrarCuentaParcelas("Parcelas:  ", conjunto_.numParcelas());
    // Parcels that only changed places are shown anew too: the one on screen is another now.
    if (resultado.cambiada) {
        rellenarListaParcelas();
        seleccionarParcela(resultado.fusionada ? 0 : conjunto_.parcelaActual() - 1);
    }
}

void Principal::verIslas() {
    if (conjunto_.actual().islas.empty())
        return;
    FormRefIslas formulario(plataforma_, conjunto_, estado_.decimales, this);
    formulario.exec();
}

void Principal::eliminarIslas() {
    quitarSeleccion();
    trazalia::Parcela& parcela = conjunto_.actual();
    if (parcela.islas.empty()) {
        mensaje("No existen islas en esta parcela");
        return;
    }
    const Respuesta respuesta = plataforma_.dialogos.mensaje(
        QStringLiteral("Confirmar la eliminación de las islas de la parcela actual  ¿Está seguro?"),
        QStringLiteral("¡Aviso de Trazalia!"), Icono::Aviso, Botones::AceptarCancelar);
    if (respuesta != Respuesta::Aceptar)
        return;
    trazalia::eliminarIslas(parcela);
    panel_->seleccion().peticionDesplazamiento = trazalia::PeticionDesplazamiento::UnaLineaAbajo;
    mostrarDocumento(Refresco::Todo);
}

// A declared area close to the computed one takes its place in the GML and the listing; one
// further away is kept too, after a warning.
void Principal::ajustarSuperficie() {
    trazalia::Parcela& parcela = conjunto_.actual();
    const QLocale local = localeSinGrupos();
    const QString respuesta = plataforma_.dialogos.entrada(
        QStringLiteral("Introduce la nueva superficie"), QStringLiteral("Nueva superficie"),
        local.toString(parcela.superficie, 'g', 15));
    if (!respuesta.isEmpty()) {
        bool esNumero = false;
        const float valor = QLocale().toFloat(respuesta.trimmed(), &esNumero);
        if (!esNumero) {
            mensaje("La superficie escrita no es un número. Escríbala con cifras, por ejemplo " +
                    local.toString(1234.56, 'f', 2).toStdString());
            return;
        }
        parcela.superficieFijada =
            trazalia::redondearSuperficieDeclarada(valor, estado_.redondeoEntero);
    }
    const float declarada = parcela.superficieFijada;
    if (!(declarada > 0))
        return;
    if (trazalia::superficieDeclaradaAceptada(declarada, parcela.superficie))
        c_.superficie->setText(QStringLiteral(" S=") +
                               QString::fromStdString(trazalia::textoNumero(declarada)) +
                               QStringLiteral(" m2"));
    else
        mensaje(trazalia::MENSAJE_SUPERFICIE_DIFERENTE);
}
