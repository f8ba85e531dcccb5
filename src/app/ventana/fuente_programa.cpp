/*
 * Reads the installed families on every call and matches the preferred names exactly. It returns a
 * font at the requested fractional point size.
 */
#include "ventana/fuente_programa.h"

#include <QFontDatabase>
#include <QStringList>

QFont fuentePrograma(double puntos) {
    const QStringList instaladas = QFontDatabase::families();
    QString familia = QStringLiteral("DejaVu Sans");
    for (const QString& preferida : {QStringLiteral("Tahoma"), QStringLiteral("Verdana")}) {
        if (instaladas.contains(preferida)) {
            familia = preferida;
            break;
        }
    }
    QFont fuente(familia);
    fuente.setPointSizeF(puntos);
    return fuente;
}
