#include "appicon.h"

#include <QString>

// The resource file is compiled into the static library lintara_ui; this
// reference keeps the linker from dropping it.
static void InitIconResources()
{
    Q_INIT_RESOURCE(lintara_icons);
}

QIcon LintaraIcon()
{
    static const int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    static const bool registered = (InitIconResources(), true);
    (void)registered;
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icons/lintara-%1.png").arg(size), QSize(size, size));
    return icon;
}
