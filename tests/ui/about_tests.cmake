# About box, photograph and picture viewer tests.
add_executable(about_tests
  qt_test_main.cpp
  about_fixture.cpp
  about_jpeg_test.cpp
  about_box_test.cpp
  about_viewer_test.cpp
)
target_link_libraries(about_tests PRIVATE lintara_ui Qt6::Test GTest::gtest JPEG::JPEG)
gtest_discover_tests(about_tests PROPERTIES ENVIRONMENT "${LINTARA_QT_TEST_ENV}" TIMEOUT 120 DISCOVERY_TIMEOUT 60)
