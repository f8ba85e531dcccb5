#pragma once

#include "plataforma/dialogos.h"

#include <deque>

// Doubles of the platform for window tests: each answers from what the test queued, in order,
// and keeps what the window showed or asked so the test can compare the exact texts.

struct MensajeMostrado {
    QString texto;
    QString titulo; // as shown: "Trazalia" when the window gave none
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
};

struct EntradaPedida {
    QString texto;
    QString titulo; // as shown
    QString valorInicial;
};

struct EleccionPedida {
    QString texto;
    QString titulo; // as shown
    QStringList opciones;
};

// With a queue empty: messages answer their first button (Aceptar, or Si), input boxes "", lists,
// file dialogs and the printer dialog are cancelled. An answer that is not one of the buttons shown
// fails the running test.
class DialogosGuionados : public Dialogos {
public:
    Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono,
                      Botones botones) override;
    QString entrada(const QString& texto, const QString& titulo,
                    const QString& valorInicial) override;
    std::optional<int> elegir(const QString& texto, const QString& titulo,
                              const QStringList& opciones) override;
    std::optional<QString> abrirFichero(const PeticionFichero& peticion) override;
    std::optional<QString> guardarFichero(const PeticionFichero& peticion) override;
    bool elegirImpresora(QPrinter& impresora) override;

    std::deque<Respuesta> respuestas;
    std::deque<QString> textos;
    std::deque<std::optional<int>> elecciones;
    std::deque<std::optional<QString>> ficherosAbrir;
    std::deque<std::optional<QString>> ficherosGuardar;
    std::deque<bool> impresoras;

    std::vector<MensajeMostrado> mensajes;
    std::vector<EntradaPedida> entradas;
    std::vector<EleccionPedida> eleccionesPedidas;
    std::vector<PeticionFichero> peticionesAbrir;
    std::vector<PeticionFichero> peticionesGuardar;
    int impresorasPedidas = 0;
};

class PortapapelesGuionado : public Portapapeles {
public:
    void ponerTexto(const QString& texto) override { contenido = texto; }
    QString texto() const override { return contenido; }

    QString contenido;
};

class ProcesosGuionados : public Procesos {
public:
    std::vector<Proceso> listar() const override { return lista; }
    qint64 propio() const override { return pidPropio; }
    QString ejecutablePropio() const override { return nombrePropio; }
    void terminar(qint64 pid) override { terminados.push_back(pid); }

    std::vector<Proceso> lista;
    qint64 pidPropio = 1000;
    QString nombrePropio = QStringLiteral("trazalia");
    std::vector<qint64> terminados;
};

class RelojFijo : public Reloj {
public:
    QDateTime ahora() const override { return momento; }

    QDateTime momento{QDate(2024, 1, 15), QTime(10, 30)};
};

class EscritorioGuionado : public Escritorio {
public:
    bool abrirConAplicacion(const QString& ruta) override;

    QStringList abiertos;
    bool resultado = true;
};

// One of each double, handed to a window as its Plataforma.
struct PlataformaGuionada {
    PlataformaGuionada() = default;
    PlataformaGuionada(const PlataformaGuionada&) = delete;
    PlataformaGuionada& operator=(const PlataformaGuionada&) = delete;

    Plataforma plataforma() { return {dialogos, portapapeles, procesos, reloj, escritorio}; }

    DialogosGuionados dialogos;
    PortapapelesGuionado portapapeles;
    ProcesosGuionados procesos;
    RelojFijo reloj;
    EscritorioGuionado escritorio;
};
