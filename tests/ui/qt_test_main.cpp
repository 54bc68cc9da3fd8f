// main() of the widget tests: GoogleTest inside one QApplication, offscreen
// unless a platform is named (test discovery runs without ctest's
// environment). Each test process gets settings and state folders of its
// own, so that settings, recent files or a recovery copy never reach the
// next test or the user's own.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef LINTARA_TEST_SCALE_FACTOR
    // Tests of a high-density screen: device pixels to a pixel.
    qputenv("QT_SCALE_FACTOR", LINTARA_TEST_SCALE_FACTOR);
#endif
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
