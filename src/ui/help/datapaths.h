// Where the program finds its data files (the help file and the like), both
// when it is installed and when it runs from its build tree.
//
// A data file has the same relative name everywhere, e.g. "help/lintara.hlp":
// installed it lies under <prefix>/share/lintara/, in the source tree under
// resources/. The folders searched, in order:
//  1. $LINTARA_DATA_DIR when it is set and not empty; it then replaces the
//     whole list, so that a test or a user can point the program elsewhere;
//  2. <folder of the executable>/../share/lintara, the installed copy next to
//     the program, wherever the installed tree was moved;
//  3. the installation folder chosen when the program was built;
//  4. the source tree's resources folder, for a program run from its build
//     tree.
#pragma once

#include <QString>
#include <QStringList>

// The folders above, cleaned and without repeats.
QStringList DataDirectories();

// Every path at which the data file `name` is looked for, in search order.
QStringList DataFileCandidates(const QString& name);

// The first candidate that is an existing file, or an empty string.
QString FindDataFile(const QString& name);
