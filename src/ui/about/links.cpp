/*
 * Sends each link through one process-wide std::function, or through QDesktopServices while that
 * function is empty.
 */
#include "links.h"

#include <QDesktopServices>

namespace {

LinkOpener& Opener()
{
    static LinkOpener opener;
    return opener;
}

} // namespace

void OpenLink(const QUrl& link)
{
    if (Opener())
        Opener()(link);
    else
        QDesktopServices::openUrl(link);
}

void SetLinkOpener(LinkOpener opener)
{
    Opener() = std::move(opener);
}
