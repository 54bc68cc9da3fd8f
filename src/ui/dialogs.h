// The seam between the program and its modal dialogs: message boxes, file
// dialogs and the popup menu. The program asks Dialogs(); production uses
// Qt's real dialogs, and tests install a scripted stand-in with SetDialogs.
#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QAction;
class QPoint;
class QPrinter;
class QWidget;

enum class Answer { Yes, No, Cancel };

// The answers to the offer of a recovery copy at start: "Ya", "Tidak" (keep
// it for the next start), "Buang" (delete it).
enum class RecoveryAnswer { Restore, Keep, Discard };

// Settings of a file dialog, kept between runs of the same dialog.
struct FileDialogSettings {
    QString Title;
    QString Filter;        // as Qt writes it, e.g. "Arsip verteks (*.grf)"
    QString DefaultSuffix; // added when the typed name has none
    QString LastName;      // the name the dialog last returned; it starts there
};

class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    // Stop icon, one OK button.
    virtual void ErrorBox(QWidget* parent, const QString& text, const QString& title) = 0;
    // Stop icon, OK and "Lewati sisanya" (skip the rest); true when the user
    // chose to skip. Escape or closing the box gives OK.
    virtual bool ErrorBoxOfferingSkip(QWidget* parent, const QString& text, const QString& title) = 0;
    // Question icon, Yes/No/Cancel with Yes the default; Escape or closing gives Cancel.
    virtual Answer QuestionBox(QWidget* parent, const QString& text, const QString& title) = 0;
    // Question icon, "Ya" (the default), "Tidak" and "Buang"; Escape or
    // closing gives "Tidak".
    virtual RecoveryAnswer RecoveryQuestion(QWidget* parent, const QString& text, const QString& title) = 0;
    // An existing file to open, or an empty string when cancelled.
    virtual QString OpenFileName(QWidget* parent, FileDialogSettings& settings) = 0;
    // A file name to save to (asking before an existing file is replaced), or
    // an empty string when cancelled.
    virtual QString SaveFileName(QWidget* parent, FileDialogSettings& settings) = 0;
    // Qt's print dialog for the printer; true when the user chose to print.
    virtual bool PrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // Runs the popup menu at a global point; the chosen action, or none.
    virtual QAction* PopupMenu(QMenu* menu, const QPoint& globalPos) = 0;
};

// The text that a message box shows for text: at most 200 characters, then
// "..." when it was longer. A box of a huge text would take seconds to lay
// out.
QString BoxText(const QString& text);

// The seam in force: Qt's dialogs unless a test installed another one.
DialogSeam& Dialogs();
// Installs a seam (not owned); nullptr restores Qt's dialogs.
void SetDialogs(DialogSeam* seam);
