# The help viewer, the lookup of the program's data files and the icon.
list(APPEND LINTARA_UI_SOURCES
  help/appicon.cpp
  help/datapaths.cpp
  help/helpviewer.cpp
)
list(APPEND LINTARA_UI_RESOURCES
  ${PROJECT_SOURCE_DIR}/resources/desktop/lintara_icons.qrc
)
