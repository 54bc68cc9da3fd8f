# The About box, the embedded photograph and the picture viewer.
list(APPEND LINTARA_UI_SOURCES
  about/aboutdlg.cpp
  about/jpegimage.cpp
  about/jpegresource.cpp
  about/links.cpp
  about/PicView.cpp
)
list(APPEND LINTARA_UI_RESOURCES
  ${PROJECT_SOURCE_DIR}/resources/about/about.qrc
)

# The program that draws the photograph and writes its crop rectangle; not
# part of the normal build. To make them again:
#   cmake --build BUILD --target lintara-makephoto
#   BUILD/src/ui/lintara-makephoto resources/about
add_executable(lintara-makephoto EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/resources/about/makephoto.cpp)
target_link_libraries(lintara-makephoto PRIVATE JPEG::JPEG)
