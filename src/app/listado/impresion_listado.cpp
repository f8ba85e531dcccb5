/*
 * Prints the current parcel's coordinate listing on the printer chosen in the printer dialog or
 * into a PDF file, and shows a preview that can lead into the same printing. Both imprimir and
 * vistaPrevia first ask for the extra heading line. elegirEImprimir then shows the printer dialog
 * and builds a ContenidoListado from the window's data and the kept heading. It passes that
 * content to imprimirEnImpresora, or to imprimirEnFichero when the dialog set an output file name.
 * Each returns an empty string on success or the text of the failure, which is shown in a message
 * box.
 */
#include "listado/impresion_listado.h"

#include "listado/pintor_listado.h"
#include "listado/vista_previa.h"
#include "plataforma/dialogos.h"

#include "io/fallo_escritura.h"
#include "io/fichero_atomico.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using trazalia::ConjuntoParcelas;
using trazalia::ContenidoListado;

const QString PREGUNTA_CABECERA =
    QStringLiteral("Introduce un texto para ampliar la cabecera del listado de coordenadas");
const QString TITULO_CABECERA = QStringLiteral("Texto para cabecera");

// All the copies in one PDF, kept in memory until the file can be written whole.
QString imprimirEnFichero(const QPrinter& impresora, int copias, const ConjuntoParcelas& conjunto,
                          const ContenidoListado& contenido) {
    // The PDF is painted into memory, so a copy that fails to paint never reaches the target file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool pintado = true;
    {
        // The writer and the painter live only inside this block. The painter is destroyed first,
        // which ends the PDF, before the buffer's bytes are read below.
        QPdfWriter escritor(&pdf);
        escritor.setPageLayout(impresora.pageLayout());
        escritor.setResolution(impresora.resolution());
        escritor.setTitle(impresora.docName());
        escritor.setCreator(QStringLiteral("Trazalia"));
        QPainter pintor(&escritor);
        for (int copia = 0; copia < copias && pintado; ++copia) {
            // Every copy after the first starts on a new page. The first copy that fails stops the
            // loop: with copias 3, if copy 2 fails, copy 3 is never painted.
            pintado = (copia == 0 || escritor.newPage()) &&
                      pintarListado(escritor, pintor, conjunto, contenido);
        }
    }
    const std::filesystem::path ruta(impresora.outputFileName().toStdString());
    // The empty string, meaning success, comes back only when every copy painted and the whole
    // buffer was written in one call.
    if (pintado && trazalia::escribirFicheroAtomico(
                       ruta, std::string_view(pdf.data().constData(), pdf.data().size())))
        return {};
    std::string mensaje = trazalia::causaFalloEscritura(ruta);
    std::error_code error;
    // The error_code overload keeps this check from throwing when the path cannot be examined.
    if (std::filesystem::is_regular_file(ruta, error))
        mensaje += ". El fichero que ya existía no se ha modificado";
    return QString::fromStdString(mensaje);
}

// One print job a copy, so that every copy comes out as a document of its own; the print
// system is told one copy each time, or it would multiply them again. A printer dialog left
// with neither a printer nor a file has nothing to print on.
QString imprimirEnImpresora(QPrinter& impresora, int copias, const ConjuntoParcelas& conjunto,
                            const ContenidoListado& contenido) {
    bool impreso = impresora.outputFormat() == QPrinter::NativeFormat;
    if (impreso)
        impresora.setCopyCount(1);
    for (int copia = 0; copia < copias && impreso; ++copia) {
        QPainter pintor;
        // A copy counts only when the painter opens, the listing paints, the job ends and the
        // printer reports no error.
        impreso = pintor.begin(&impresora) &&
                  pintarListado(impresora, pintor, conjunto, contenido) && pintor.end() &&
                  impresora.printerState() != QPrinter::Error;
    }
    if (impreso)
        return {};
    // With printer "Oficina" the text reads "... coordenadas en la impresora Oficina."; with no
    // name it ends after "coordenadas".
    const QString nombre = impresora.printerName();
    return QStringLiteral("No se ha podido imprimir el listado de coordenadas") +
           (nombre.isEmpty() ? QString() : QStringLiteral(" en la impresora ") + nombre) + u'.';
}

} // namespace

ImpresionListado::ImpresionListado(Dialogos& dialogos)
    : dialogos_(dialogos) {}

ImpresionListado::~ImpresionListado() = default;

QPrinter& ImpresionListado::impresora() {
    if (!impresora_) {
        // Made once; later calls return the same printer, so the dialog's settings carry over
        // until impresora_ is reset after a failure.
        impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impresora_->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        impresora_->setDocName(QStringLiteral("Listado de coordenadas"));
    }
    return *impresora_;
}

void ImpresionListado::imprimir(const ConjuntoParcelas& conjunto, const DatosListado& datos) {
    pedirTextoCabecera(conjunto.actual());
    elegirEImprimir(conjunto, datos);
}

void ImpresionListado::vistaPrevia(const ConjuntoParcelas& conjunto, const DatosListado& datos,
                                   QWidget* padre) {
    pedirTextoCabecera(conjunto.actual());
    // The preview lays its pages out on this printer, so it must be in portrait before the first
    // paint.
    impresora().setPageOrientation(QPageLayout::Portrait);
    // The content is built once, with the heading just asked for, and the preview calls pintar
    // with it each time it repaints.
    const ContenidoListado contenido = this->contenido(datos);
    const auto pintar = [&](QPrinter* impresora) {
        QPainter pintor(impresora);
        pintarListado(*impresora, pintor, conjunto, contenido);
    };
    // Accepting the preview goes straight to the printer dialog, without asking for the heading
    // again.
    if (mostrarVistaPrevia(impresora(), pintar, padre))
        elegirEImprimir(conjunto, datos);
}

// With recintos the question is skipped and the last line stays, even an empty one.
void ImpresionListado::pedirTextoCabecera(const trazalia::Parcela& parcela) {
    // Only FALSO asks the question; any other value of tieneRecintos skips it.
    if (parcela.tieneRecintos != trazalia::FALSO)
        return;
    // A cancelled box gives empty text, so cancelling clears the heading. The answer is kept
    // upper-cased and offered again next time.
    textoCabecera_ =
        dialogos_.entrada(PREGUNTA_CABECERA, TITULO_CABECERA, textoCabecera_).toUpper();
}

void ImpresionListado::elegirEImprimir(const ConjuntoParcelas& conjunto,
                                       const DatosListado& datos) {
    QPrinter& impresora = this->impresora();
    if (!dialogos_.elegirImpresora(impresora))
        return;
    // Portrait is set after the dialog, so it overrides any orientation chosen there.
    impresora.setPageOrientation(QPageLayout::Portrait);
    // A copy count below 1 still prints one copy.
    const int copias = std::max(1, impresora.copyCount());
    const ContenidoListado contenido = this->contenido(datos);
    const QString fallo = impresora.outputFileName().isEmpty()
                              ? imprimirEnImpresora(impresora, copias, conjunto, contenido)
                              : imprimirEnFichero(impresora, copias, conjunto, contenido);
    if (fallo.isEmpty())
        return;
    dialogos_.mensaje(fallo);
    // A printer that failed to start stays active and refuses every later job and setting.
    if (impresora.printerState() == QPrinter::Active)
        impresora_.reset();
}

ContenidoListado ImpresionListado::contenido(const DatosListado& datos) const {
    ContenidoListado contenido;
    contenido.sistemaReferencia = datos.sistemaReferencia.toStdString();
    contenido.referenciaParcela = datos.referenciaParcela.toStdString();
    contenido.textoCabecera = textoCabecera_.toStdString();
    // Any value other than 3 gives 2 decimals: 4 becomes 2.
    contenido.decimales = datos.decimales == 3 ? 3 : 2;
    contenido.redondeoEntero = datos.redondeoEntero;
    contenido.separadores = {datos.idioma.groupSeparator().toStdString(),
                             datos.idioma.decimalPoint().toStdString(),
                             datos.idioma.negativeSign().toStdString()};
    return contenido;
}
