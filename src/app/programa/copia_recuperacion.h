#pragma once

#include "model/conjunto_parcelas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// A recovery copy left behind by a copy of the program that is no longer running.
struct CopiaEncontrada {
    QString ruta;
    QDateTime cuando; // when it was last written
};

// The copy of unsaved work that lets the user take it up again after a crash. Each running
// copy of the program keeps its own file in the state folder, named after its process id and a
// token of its own, so that two copies never share one and a pid reused after a restart never
// overwrites a crashed copy's file. The file is a project file (.Rga); its time is when it was
// written.
class CopiaRecuperacion {
public:
    // $XDG_STATE_HOME/trazalia, or ~/.local/state/trazalia when that is unset or not absolute.
    static QString carpetaPorDefecto();

    // Creates the folder with mode 0700, or takes away the group's and others' access to it
    // when it is already there. pid is this process's, whose file this object writes.
    explicit CopiaRecuperacion(QString carpeta = carpetaPorDefecto(),
                               qint64 pid = QCoreApplication::applicationPid());

    // This process's own file, whether it has been written or not.
    QString ruta() const { return ruta_; }

    // Replaces this process's file with the document, atomically: false when the document
    // cannot be encoded or the file cannot be written, and any earlier copy is then kept.
    bool escribir(const trazalia::ConjuntoParcelas& conjunto);

    // Removes this process's file: the work was saved or discarded, or the program ends cleanly.
    void borrar();

    // The files of copies of the program that are no longer running, newest first. A pid now
    // held by another program counts as not running; a file of a running copy is never listed.
    std::vector<CopiaEncontrada> pendientes() const;

    // The document of a recovery file; nothing when it is missing or cannot be read as a project.
    static std::optional<trazalia::ConjuntoParcelas> leer(const QString& ruta);

    // Deletes a recovery file; true when it is gone, also when it was gone already.
    static bool descartar(const QString& ruta);

    // Makes a recovered file this process's own, by renaming it over ruta(), so that a later
    // crash keeps it and its old name is gone. False when it is not there any more: another
    // copy of the program starting at the same time took it first.
    bool adoptar(const QString& recuperada);

    // "Trazalia se cerró sin guardar. ¿Recuperar el trabajo del 13/12 a las 10:42?" in local time.
    static QString pregunta(const QDateTime& cuando);

private:
    void prepararCarpeta() const;

    QString carpeta_;
    QString ruta_;
    bool existe_ = false; // this process has written or adopted its file
};
