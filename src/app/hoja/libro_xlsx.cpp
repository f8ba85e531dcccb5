#include "hoja/libro_xlsx.h"

#include "rejilla/modelo_rejilla.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>

namespace {

// Widths in characters of the default font, as the spreadsheet measures them.
constexpr double ANCHO_NUMERO = 8;
constexpr double ANCHO_COORDENADA = 15;

struct Formatos {
    lxw_format* centrado;
    lxw_format* derecha;
};

Formatos crearFormatos(lxw_workbook* libro) {
    Formatos formatos{workbook_add_format(libro), workbook_add_format(libro)};
    format_set_align(formatos.centrado, LXW_ALIGN_CENTER);
    format_set_align(formatos.derecha, LXW_ALIGN_RIGHT);
    return formatos;
}

// fila is the sheet's 1-based row, columna the grid's 0-based column.
lxw_format* formatoDe(const Formatos& formatos, int fila, int columna, int ultimaFilaAlineada) {
    if (fila == 1)
        return formatos.centrado;
    if (fila > ultimaFilaAlineada)
        return nullptr;
    return columna == 0 ? formatos.centrado : formatos.derecha;
}

// A cell the sheet cannot hold (past its last row) is left out; the rest still go in.
void copiarCeldas(lxw_worksheet* hoja, const Formatos& formatos, const ModeloRejilla& rejilla,
                  int ultimaFilaAlineada) {
    const int filas = std::max(rejilla.filas(), ultimaFilaAlineada);
    for (int r = 0; r < filas; ++r) {
        for (int c = 0; c < rejilla.columnas(); ++c) {
            const auto fila = static_cast<lxw_row_t>(r);
            const auto columna = static_cast<lxw_col_t>(c);
            lxw_format* formato = formatoDe(formatos, r + 1, c, ultimaFilaAlineada);
            const QByteArray texto = rejilla.texto(r, c).toUtf8();
            if (texto.isEmpty())
                worksheet_write_blank(hoja, fila, columna, formato);
            else
                worksheet_write_string(hoja, fila, columna, texto.constData(), formato);
        }
    }
}

bool escribirLibro(const QByteArray& ruta, const ModeloRejilla& rejilla, int ultimaFilaAlineada) {
    lxw_workbook* libro = workbook_new(ruta.constData());
    if (libro == nullptr)
        return false;
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Hoja1");
    if (hoja != nullptr) {
        const Formatos formatos = crearFormatos(libro);
        worksheet_set_column(hoja, 0, 0, ANCHO_NUMERO, nullptr);
        worksheet_set_column(hoja, 1, 2, ANCHO_COORDENADA, nullptr);
        copiarCeldas(hoja, formatos, rejilla, ultimaFilaAlineada);
    }
    return workbook_close(libro) == LXW_NO_ERROR && hoja != nullptr;
}

} // namespace

std::optional<QByteArray> libroDeRejilla(const ModeloRejilla& rejilla, int ultimaFilaAlineada) {
    // libxlsxwriter only writes to a named file; the workbook is built in a private scratch
    // folder and handed back whole, so the caller decides where and how it is stored.
    const QTemporaryDir borrador;
    if (!borrador.isValid())
        return std::nullopt;
    const QString ruta = borrador.filePath(QStringLiteral("libro.xlsx"));
    if (!escribirLibro(QFile::encodeName(ruta), rejilla, ultimaFilaAlineada))
        return std::nullopt;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray contenido = fichero.readAll();
    if (contenido.isEmpty())
        return std::nullopt;
    return contenido;
}
