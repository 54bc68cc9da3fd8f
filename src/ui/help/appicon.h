// The program's icon, drawn at the sizes of the desktop's icon themes and
// carried in the program's resources, so that every window shows it.
#pragma once

#include <QIcon>

QIcon LintaraIcon();
