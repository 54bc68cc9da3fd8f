// Opening links (a web address, a mailto link) with the desktop's own
// programs. The opener is a seam: the program uses Qt's desktop services,
// tests install a function that records the links instead.
#pragma once

#include <QUrl>

#include <functional>

using LinkOpener = std::function<void(const QUrl&)>;

// Hands the link to the opener in force. Whether the desktop managed to open
// it is not reported: a missing browser or mail program is not the program's
// concern.
void OpenLink(const QUrl& link);

// Installs an opener; an empty one restores QDesktopServices::openUrl.
void SetLinkOpener(LinkOpener opener);
