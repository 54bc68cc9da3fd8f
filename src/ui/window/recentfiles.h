// The list of files last opened or saved, kept in the user's settings
// ($XDG_CONFIG_HOME/lintara/lintara.conf) across runs and shared by every
// running editor: the newest first, ten at most, each file once, by its
// absolute path.
#pragma once

#include <QString>
#include <QStringList>

namespace RecentFiles {

constexpr int Most = 10;

QStringList List();
// Puts the file first in the list.
void Add(const QString& name);
void Remove(const QString& name);
void Clear();

}  // namespace RecentFiles
