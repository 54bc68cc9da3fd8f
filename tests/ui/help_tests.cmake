# Help viewer, data files and icon tests.
add_executable(help_tests
  qt_test_main.cpp
  help_test.cpp
)
target_link_libraries(help_tests PRIVATE lintara_ui Qt6::Widgets GTest::gtest)
target_compile_definitions(help_tests PRIVATE
  LINTARA_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/lintara"
  LINTARA_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/resources")
gtest_discover_tests(help_tests PROPERTIES ENVIRONMENT "${LINTARA_QT_TEST_ENV}" DISCOVERY_TIMEOUT 60)
