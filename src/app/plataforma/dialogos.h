#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPrinter;
class QWidget;

// Everything the windows ask of the user or of the desktop goes through these interfaces, so
// that tests can answer in order and read back what was shown.

enum class Icono { Ninguno, Informacion, Pregunta, Aviso, Error };
// The last two answer Si, No or Cancelar too, under the captions they name.
enum class Botones {
    Aceptar,
    AceptarCancelar,
    SiNo,
    SiNoCancelar,
    GuardarNoGuardarCancelar,
    RecuperarDescartarMasTarde
};
enum class Respuesta { Aceptar, Cancelar, Si, No };

struct PeticionFichero {
    QString titulo;
    QString carpetaInicial;
    QString nombreInicial;
    QStringList filtros;      // Qt name filters, first is the default one
    QString extensionDefecto; // without dot; added when the user types none
};

// The title a message or input box shows: the one given, or the program's own.
inline QString tituloDialogo(const QString& titulo) {
    return titulo.isEmpty() ? QStringLiteral("Trazalia") : titulo;
}

class Dialogos {
public:
    virtual ~Dialogos() = default;

    // A message box; titulo empty means the program's own title "Trazalia".
    virtual Respuesta mensaje(const QString& texto, const QString& titulo = {},
                              Icono icono = Icono::Ninguno, Botones botones = Botones::Aceptar) = 0;
    // An input box; Cancel gives an empty text.
    virtual QString entrada(const QString& texto, const QString& titulo = {},
                            const QString& valorInicial = {}) = 0;
    // A list to pick one entry from, the first one shown; the entry's position, or nothing when
    // the user cancels.
    virtual std::optional<int> elegir(const QString& texto, const QString& titulo,
                                      const QStringList& opciones) = 0;
    // Open and save dialogs; nothing when the user cancels. The save dialog does not ask about
    // replacing a file: the caller knows which file it will write.
    virtual std::optional<QString> abrirFichero(const PeticionFichero& peticion) = 0;
    virtual std::optional<QString> guardarFichero(const PeticionFichero& peticion) = 0;
    // The printer dialog; false when the user cancels. The printer keeps what was chosen.
    virtual bool elegirImpresora(QPrinter& impresora) = 0;
};

class Portapapeles {
public:
    virtual ~Portapapeles() = default;
    virtual void ponerTexto(const QString& texto) = 0;
    virtual QString texto() const = 0;
};

struct Proceso {
    qint64 pid = 0;
    QString ejecutable;      // file name of the executable, no folder
    bool delUsuario = false; // runs as the same user as this program
};

class Procesos {
public:
    virtual ~Procesos() = default;
    virtual std::vector<Proceso> listar() const = 0; // empty when the list cannot be read
    virtual qint64 propio() const = 0;
    virtual QString ejecutablePropio() const = 0;
    virtual void terminar(qint64 pid) = 0;
};

class Reloj {
public:
    virtual ~Reloj() = default;
    virtual QDateTime ahora() const = 0;
};

class Escritorio {
public:
    virtual ~Escritorio() = default;
    // Opens a file in the desktop's default application for its type; false when none did.
    virtual bool abrirConAplicacion(const QString& ruta) = 0;
};

// What one window is given to reach the user and the desktop.
struct Plataforma {
    Dialogos& dialogos;
    Portapapeles& portapapeles;
    Procesos& procesos;
    Reloj& reloj;
    Escritorio& escritorio;
};
