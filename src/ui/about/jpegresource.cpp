#include "jpegresource.h"

#include "jpegimage.h"

#include <QFile>

#include <stdexcept>

// The resource file is compiled into the static library lintara_ui; this
// reference keeps the linker from dropping it. Outside any namespace, as
// Q_INIT_RESOURCE requires.
static void InitAboutResources()
{
    Q_INIT_RESOURCE(about);
}

namespace {

QString& Root()
{
    static QString root;
    return root;
}

} // namespace

QString ResourceRoot()
{
    return Root().isEmpty() ? QStringLiteral(":/") : Root();
}

void SetResourceRoot(const QString& root)
{
    Root() = root;
}

std::optional<QByteArray> FindResource(const QString& type, const QString& name)
{
    static const bool registered = (InitAboutResources(), true);
    (void)registered;
    QFile file(ResourceRoot() + type + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void LoadJPEGResource(const QString& name, TPicture& picture)
{
    const std::optional<QByteArray> data = FindResource(QStringLiteral("JPEG"), name);
    if (!data)
        throw std::runtime_error("The picture resource JPEG " + name.toStdString() + " is missing");
    TJPEGImage image;
    image.LoadFromData(*data);
    picture.Assign(image);
}

void LoadJPEGResource(int id, TPicture& picture)
{
    LoadJPEGResource(QString::number(id), picture);
}
