/*
 * Keeps the list of recent files in QSettings, newest first, with no copy in memory: each change
 * reads the stored list and writes it back whole.
 */
#include "recentfiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("recentFiles");

void Store(const QStringList& names)
{
    QSettings settings(QStringLiteral("lintara"), QStringLiteral("lintara"));
    settings.setValue(Key, names);
}

}  // namespace

namespace RecentFiles {

QStringList List()
{
    QSettings settings(QStringLiteral("lintara"), QStringLiteral("lintara"));
    QStringList names = settings.value(Key).toStringList();
    names.removeAll(QString());
    // Cleaned before the cut, so that empty or repeated entries take no places.
    names.removeDuplicates();
    return names.mid(0, Most);
}

void Add(const QString& name)
{
    const QString path = QFileInfo(name).absoluteFilePath();
    QStringList names = List();
    // Removed first, so a known file moves up: adding b to a, b, c gives b, a, c.
    names.removeAll(path);
    names.prepend(path);
    Store(names.mid(0, Most));
}

void Remove(const QString& name)
{
    QStringList names = List();
    names.removeAll(name);
    Store(names);
}

void Clear()
{
    Store({});
}

}  // namespace RecentFiles
