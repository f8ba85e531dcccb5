#pragma once

#include <QIcon>
#include <QString>

// The picture of a window button, looked up by the button's object name in any letter case
// ("BotonSubir" finds botonsubir.svg); a null icon when the button has no picture.
QIcon iconoDe(const QString& nombreControl);
