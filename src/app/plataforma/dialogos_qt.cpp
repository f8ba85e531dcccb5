/*
 * Qt versions of the program's platform services: message boxes, text entry, picking from a list,
 * open and save file dialogs, printer choice, the clipboard, the clock and opening a file with its
 * desktop application. Every dialog is shown over padre(), which is the stored widget or, failing
 * that, the active window. Free helpers turn the program's Icono and Botones values into
 * QMessageBox ones and the clicked button back into a Respuesta. Opening and saving only set the
 * mode and then share elegirFichero, which applies the request and runs the dialog.
 */
#include "plataforma/dialogos_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QUrl>

namespace {

// Ninguno, and any value not listed, leaves the switch and gives NoIcon.
QMessageBox::Icon iconoQt(Icono icono) {
    switch (icono) {
    case Icono::Informacion:
        return QMessageBox::Information;
    case Icono::Pregunta:
        return QMessageBox::Question;
    case Icono::Aviso:
        return QMessageBox::Warning;
    case Icono::Error:
        return QMessageBox::Critical;
    case Icono::Ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}

// The three three-button kinds all use Yes, No and Cancel, so their answers come back as Si, No or
// Cancelar; ponerRotulos then changes only the captions. Aceptar, and any value not listed, gives
// Ok alone.
QMessageBox::StandardButtons botonesQt(Botones botones) {
    switch (botones) {
    case Botones::AceptarCancelar:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Botones::SiNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Botones::SiNoCancelar:
    case Botones::GuardarNoGuardarCancelar:
    case Botones::RecuperarDescartarMasTarde:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Botones::Aceptar:
        break;
    }
    return QMessageBox::Ok;
}

// Escape and the close box give the box's escape button, so anything else is a cancel.
Respuesta respuestaDe(int boton) {
    switch (boton) {
    case QMessageBox::Ok:
        return Respuesta::Aceptar;
    case QMessageBox::Yes:
        return Respuesta::Si;
    case QMessageBox::No:
        return Respuesta::No;
    default:
        return Respuesta::Cancelar;
    }
}

// Questions whose answers are not a plain yes or no say what each button does.
void ponerRotulos(QMessageBox& caja, Botones botones) {
    // It is only called for kinds that botonesQt maps to Yes, No and Cancel, so each button()
    // lookup finds a button.
    const auto rotular = [&](const char* si, const char* no, const char* cancelar) {
        caja.button(QMessageBox::Yes)->setText(QString::fromUtf8(si));
        caja.button(QMessageBox::No)->setText(QString::fromUtf8(no));
        caja.button(QMessageBox::Cancel)->setText(QString::fromUtf8(cancelar));
    };
    // SiNoCancelar keeps Qt's standard captions.
    if (botones == Botones::GuardarNoGuardarCancelar)
        rotular("Guardar", "No guardar", "Cancelar");
    else if (botones == Botones::RecuperarDescartarMasTarde)
        rotular("Recuperar", "Descartar", "Más tarde");
}

} // namespace

DialogosQt::DialogosQt(QWidget* padre)
    : padre_(padre) {}

QWidget* DialogosQt::padre() const {
    // padre_ is a QPointer, so a parent widget that has been destroyed reads as null and the
    // active window is used in its place.
    return padre_ ? padre_.data() : QApplication::activeWindow();
}

Respuesta DialogosQt::mensaje(const QString& texto, const QString& titulo, Icono icono,
                              Botones botones) {
    // The buttons exist once the box is built, so ponerRotulos has to run here, between
    // construction and exec().
    QMessageBox caja(iconoQt(icono), tituloDialogo(titulo), texto, botonesQt(botones), padre());
    ponerRotulos(caja, botones);
    return respuestaDe(caja.exec());
}

QString DialogosQt::entrada(const QString& texto, const QString& titulo,
                            const QString& valorInicial) {
    bool aceptado = false;
    const QString escrito = QInputDialog::getText(padre(), tituloDialogo(titulo), texto,
                                                  QLineEdit::Normal, valorInicial, &aceptado);
    // A cancel returns a null QString, whatever text was typed.
    return aceptado ? escrito : QString();
}

std::optional<int> DialogosQt::elegir(const QString& texto, const QString& titulo,
                                      const QStringList& opciones) {
    bool aceptado = false;
    // With start index 0 and editing off, the first option is preselected and only a listed item
    // can come back.
    const QString elegida =
        QInputDialog::getItem(padre(), tituloDialogo(titulo), texto, opciones, 0, false, &aceptado);
    // An empty list is rejected here too. Duplicates resolve to the first match: choosing the
    // second "A" in {"A","B","A"} gives 0.
    if (!aceptado || !opciones.contains(elegida))
        return std::nullopt;
    return static_cast<int>(opciones.indexOf(elegida));
}

std::optional<QString> DialogosQt::abrirFichero(const PeticionFichero& peticion) {
    QFileDialog dialogo(padre());
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be accepted.
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return elegirFichero(dialogo, peticion);
}

// The save dialog asks before replacing an existing file (Qt's default, kept on purpose).
std::optional<QString> DialogosQt::guardarFichero(const PeticionFichero& peticion) {
    QFileDialog dialogo(padre());
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user type a name that does not exist yet.
    dialogo.setFileMode(QFileDialog::AnyFile);
    // The program asks itself, about the file it will really write.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    return elegirFichero(dialogo, peticion);
}

std::optional<QString> DialogosQt::elegirFichero(QFileDialog& dialogo,
                                                 const PeticionFichero& peticion) {
    dialogo.setWindowTitle(peticion.titulo);
    // An empty folder leaves the dialog's own starting folder.
    if (!peticion.carpetaInicial.isEmpty())
        dialogo.setDirectory(peticion.carpetaInicial);
    dialogo.setNameFilters(peticion.filtros);
    if (!peticion.filtros.isEmpty())
        dialogo.selectNameFilter(peticion.filtros.first());
    // Qt adds the suffix to a typed name that has none: with "Rga", "plano" becomes "plano.Rga".
    dialogo.setDefaultSuffix(peticion.extensionDefecto);
    if (!peticion.nombreInicial.isEmpty())
        dialogo.selectFile(peticion.nombreInicial);
    // In both file modes at most one file is selected, so the first one is the answer.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().first();
}

bool DialogosQt::elegirImpresora(QPrinter& impresora) {
    // The dialog works on the caller's printer object, so what the user chooses ends up in
    // impresora.
    QPrintDialog dialogo(&impresora, padre());
    return dialogo.exec() == QDialog::Accepted;
}

void PortapapelesQt::ponerTexto(const QString& texto) {
    QGuiApplication::clipboard()->setText(texto);
}

QString PortapapelesQt::texto() const {
    return QGuiApplication::clipboard()->text();
}

QDateTime RelojQt::ahora() const {
    return QDateTime::currentDateTime();
}

bool EscritorioQt::abrirConAplicacion(const QString& ruta) {
    // fromLocalFile makes a file URL, so spaces or '#' in the path are not read as URL syntax;
    // false when the desktop cannot open it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}
