#pragma once

#include <QStringList>

// Fixed texts and list entries of the main window.

inline const QStringList TIPOS_FICHERO{"TXT", "DXF", "GML"};
inline const QStringList SEPARADORES{"X Y ..", "Y X ..",  "N X Y ..", "N Y X ..", "X,Y",
                                     "X,Y,Z",  "X,Y,Z,C", "N,X,Y",    "N,X,Y,Z",  "N,X,Y,Z,C"};
inline const QStringList SISTEMAS_REFERENCIA{"ETRS89 HUSO 28",   "ETRS89 HUSO 29",
                                             "ETRS89 HUSO 30",   "ETRS89 HUSO 31",
                                             "REGCAN95 HUSO 27", "REGCAN95 HUSO 28"};

inline const QString ESTADO_PARCELA_INDIVIDUAL = QStringLiteral(
    "Clic izquierdo del ratón en un punto aumenta la imagen, clic con el botón derecho "
    "restaura imagen");
inline const QString ESTADO_VARIAS_PARCELAS =
    QStringLiteral(" Desmarcar la casilla -Dibujar todo- para ver las parcelas individualmente");
inline const QString LISTADO_DE_PUNTOS = QStringLiteral("Listado de puntos");
