/*
 * Holds the window's fixed status and title texts and its choice lists for file type, point layout
 * and reference system. The last two are built once from names the core supplies, converted from
 * UTF-8 by `listaDe`.
 */
#pragma once

#include "gml/sistema_referencia.h"
#include "import/formato_puntos.h"

#include <QStringList>

#include <string_view>
#include <vector>

// Fixed texts and list entries of the main window.

// The entries of a list the core defines.
inline QStringList listaDe(const std::vector<std::string_view>& nombres) {
    QStringList lista;
    for (std::string_view nombre : nombres)
        lista << QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size()));
    return lista;
}

// The file types are fixed here, unlike the two lists below, which follow the core.
inline const QStringList TIPOS_FICHERO{"TXT", "DXF", "GML"};
inline const QStringList SEPARADORES = listaDe(trazalia::nombresFormatosPuntos());
inline const QStringList SISTEMAS_REFERENCIA = listaDe(trazalia::nombresSistemasReferencia());

inline const QString ESTADO_PARCELA_INDIVIDUAL = QStringLiteral(
    "Clic izquierdo del ratón en un punto aumenta la imagen, clic con el botón derecho "
    "restaura imagen");
inline const QString ESTADO_VARIAS_PARCELAS =
    QStringLiteral(" Desmarcar la casilla -Dibujar todo- para ver las parcelas individualmente");
inline const QString LISTADO_DE_PUNTOS = QStringLiteral("Listado de puntos");
