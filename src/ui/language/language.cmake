# The window's language: the choice by locale and setting, the translators,
# and the .ts files of resources/translations, compiled by lrelease into
# .qm files that are built into the program.
#   lintara_en.ts     the window's texts in English (kept up to date by the
#                     target lintara_lupdate, which runs lupdate on src/ui and src/app)
#   qt_dialogs_id.ts  Qt's own dialogs (file, print, page set-up, message
#                     boxes) in Indonesian, for which Qt has no translation
#   messages_id.ts    the graph readers' messages (English) in Indonesian
list(APPEND LINTARA_UI_SOURCES
  language/programlanguage.cpp
  language/programtranslations.cpp
  language/readmessages.cpp
  language/languagemenu.cpp
)
