/*
 * Builds the ordered list of data folders and looks a file up in it. The list is made anew on each
 * call, so a change of the environment variable takes effect at the next lookup.
 */
#include "datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef LINTARA_DATA_DIR
#error "LINTARA_DATA_DIR must name the installed data folder"
#endif
#ifndef LINTARA_SOURCE_DATA_DIR
#error "LINTARA_SOURCE_DATA_DIR must name the source tree's resources folder"
#endif

QStringList DataDirectories()
{
    const QString overrideDir = qEnvironmentVariable("LINTARA_DATA_DIR");
    if (!overrideDir.isEmpty())
        return {QDir::cleanPath(overrideDir)};

    QStringList dirs;
    // applicationDirPath() needs the application object; a program without one
    // (a test, say) simply skips this folder.
    if (QCoreApplication::instance())
        dirs << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lintara"));
    // This is the macro set at build time, not the environment variable of the same name read
    // above.
    dirs << QDir::cleanPath(QStringLiteral(LINTARA_DATA_DIR));
    dirs << QDir::cleanPath(QStringLiteral(LINTARA_SOURCE_DATA_DIR));
    // The first of equal paths stays, so the search order holds. Cleaning makes them comparable:
    // "/opt/bin/../share/lintara" becomes "/opt/share/lintara".
    dirs.removeDuplicates();
    return dirs;
}

QStringList DataFileCandidates(const QString& name)
{
    QStringList paths;
    for (const QString& dir : DataDirectories())
        paths << QDir::cleanPath(dir + QLatin1Char('/') + name);
    return paths;
}

QString FindDataFile(const QString& name)
{
    for (const QString& path : DataFileCandidates(name)) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}
