# The .ts files, compiled into .qm files under :/i18n in lintara_ui, and the
# target lintara_lupdate that brings lintara_en.ts up to date with the
# window's texts (tr() in src/ui and src/app; Indonesian is their language).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(LINTARA_TS_DIR ${PROJECT_SOURCE_DIR}/resources/translations)
set(LINTARA_TS_FILES
  ${LINTARA_TS_DIR}/lintara_en.ts
  ${LINTARA_TS_DIR}/qt_dialogs_id.ts
  ${LINTARA_TS_DIR}/messages_id.ts
)
qt6_add_lrelease(lintara_ui TS_FILES ${LINTARA_TS_FILES} QM_FILES_OUTPUT_VARIABLE LINTARA_QM_FILES OPTIONS -silent)
qt6_add_resources(lintara_ui lintara_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                  FILES ${LINTARA_QM_FILES})

# lupdate's arguments, shared with the test that no English text is left
# untranslated (tests/ui/lupdate_english.sh).
set(LINTARA_LUPDATE_ARGS -silent -locations none -no-obsolete -source-language id_ID -target-language en_US
    ${PROJECT_SOURCE_DIR}/src/ui ${PROJECT_SOURCE_DIR}/src/app -ts)
set(LINTARA_LUPDATE_ARGS ${LINTARA_LUPDATE_ARGS} PARENT_SCOPE)
add_custom_target(lintara_lupdate
  COMMAND Qt6::lupdate ${LINTARA_LUPDATE_ARGS} ${LINTARA_TS_DIR}/lintara_en.ts
  COMMENT "Bringing resources/translations/lintara_en.ts up to date"
  VERBATIM)
