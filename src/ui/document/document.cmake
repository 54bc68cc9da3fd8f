# The graph document behind the main window, its undoable edits, its step
# journal and its recovery copy.
list(APPEND LINTARA_UI_SOURCES
  document/editcommands.cpp
  document/graphdocument.cpp
  document/graphsnapshot.cpp
  document/recoverycopy.cpp
  document/recoveryfiles.cpp
  document/stepjournal.cpp
)
