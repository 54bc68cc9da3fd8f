#include "editcommands.h"

#include "stepjournal.h"

#include <QCoreApplication>

namespace {

// The names of the steps, as "Urungkan" and "Ulangi" show them; a step is
// made with its Indonesian name and shown in the window's language.
[[maybe_unused]] constexpr const char* StepNames[] = {
    QT_TRANSLATE_NOOP("EditStep", "Tambah verteks"),
    QT_TRANSLATE_NOOP("EditStep", "Hapus verteks"),
    QT_TRANSLATE_NOOP("EditStep", "Hubungi verteks"),
    QT_TRANSLATE_NOOP("EditStep", "Putuskan rusuk"),
    QT_TRANSLATE_NOOP("EditStep", "Pindahkan verteks"),
    QT_TRANSLATE_NOOP("EditStep", "Beri Nama..."),
    QT_TRANSLATE_NOOP("EditStep", "Tandai sebagai Verteks Awal"),
    QT_TRANSLATE_NOOP("EditStep", "Tandai sebagai Verteks Akhir"),
    QT_TRANSLATE_NOOP("EditStep", "Pindahkan pilihan"),
    QT_TRANSLATE_NOOP("EditStep", "Hapus pilihan"),
    QT_TRANSLATE_NOOP("EditStep", "Potong"),
    QT_TRANSLATE_NOOP("EditStep", "Tempel"),
};

}  // namespace

EditCommand::EditCommand(GraphDocument& doc, const char* name, GraphDocument::Changes touches)
    : QUndoCommand(QCoreApplication::translate("EditStep", name)), Doc(doc), Touches(touches)
{
}

void EditCommand::undo()
{
    Doc.Record(StepJournal::Undo());
    Undo();
    Done = false;
    Doc.Replayed(Touches);
}

void EditCommand::redo()
{
    if (Done)
        return;  // pushed after the edit itself
    Doc.Record(StepJournal::Redo());
    Redo();
    Done = true;
    Doc.Replayed(Touches);
}
