#include "editcommands.h"

#include "stepjournal.h"

EditCommand::EditCommand(GraphDocument& doc, const char* name, GraphDocument::Changes touches)
    : QUndoCommand(QString::fromUtf8(name)), Doc(doc), Touches(touches)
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
