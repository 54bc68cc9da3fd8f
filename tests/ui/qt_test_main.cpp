// main() of the widget tests: GoogleTest inside one QApplication, offscreen
// unless a platform is named (test discovery runs without ctest's
// environment).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef LINTARA_TEST_SCALE_FACTOR
    // Tests of a high-density screen: device pixels to a pixel.
    qputenv("QT_SCALE_FACTOR", LINTARA_TEST_SCALE_FACTOR);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
