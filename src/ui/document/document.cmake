# The graph document behind the main window and its undoable edits.
list(APPEND LINTARA_UI_SOURCES
  document/editcommands.cpp
  document/graphdocument.cpp
)
