#include "editcommands.h"

EditCommand::EditCommand(GraphDocument& doc, const char* name, GraphDocument::Changes touches)
    : QUndoCommand(QString::fromUtf8(name)), Doc(doc), Touches(touches)
{
}

void EditCommand::undo()
{
    Undo();
    Done = false;
    Doc.Replayed(Touches);
}

void EditCommand::redo()
{
    if (Done)
        return;  // pushed after the edit itself
    Redo();
    Done = true;
    Doc.Replayed(Touches);
}
