// "Buka terbaru" in "Arsip": the files last opened or saved, newest first,
// numbered 1 to 10 (the tenth 0). A file that is no longer there is reported
// and leaves the list.
#include "mainwindow.h"

#include "Application.h"
#include "recentfiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

// Looks up "menuFile" and "actionSave", so it can run only after the loop in createMenus() has
// made them.
void MainWindow::createRecentMenu()
{
    QMenu* file = findChild<QMenu*>("menuFile");
    m_recentMenu = new QMenu(tr("Buka terbaru"), file);
    m_recentMenu->setObjectName("menuRecent");
    // Right after "Buka...".
    file->insertMenu(action("actionSave"), m_recentMenu);
    // Another editor may have changed the list since.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    fillRecentMenu();
}

// Builds the menu afresh from the stored list each time; clear() also deletes the old items, which
// belong to the menu.
void MainWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList names = RecentFiles::List();
    const QFontMetrics metrics(m_recentMenu->font());
    for (int i = 0; i < names.size(); ++i) {
        // Shortened in the middle to 400 pixels, so that both the start of the path and the file
        // name stay readable. The full name goes into the data, the status tip and the handler.
        const QString shown = metrics.elidedText(QDir::toNativeSeparators(names[i]), Qt::ElideMiddle, 400);
        // The first file gets "&1"; for the tenth, i is 9 and 10 % 10 gives "&0". An ampersand in
        // a path is doubled, or it would be taken as an Alt key mark.
        QAction* item = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg((i + 1) % 10).arg(QString(shown).replace('&', "&&")));
        item->setObjectName(QStringLiteral("actionRecent%1").arg(i + 1));
        item->setData(names[i]);
        item->setStatusTip(names[i]);
        connect(item, &QAction::triggered, this, [this, name = names[i]]() { RunHandler([&]() { openRecent(name); }); });
    }
    m_recentMenu->addSeparator();
    QAction* clear = m_recentMenu->addAction(tr("Kosongkan daftar"));
    clear->setObjectName("actionClearRecent");
    clear->setEnabled(!names.isEmpty());
    connect(clear, &QAction::triggered, this, [this]() {
        RecentFiles::Clear();
        fillRecentMenu();
    });
}

void MainWindow::rememberFile(const QString& name)
{
    RecentFiles::Add(name);
    fillRecentMenu();
}

// Looks for the file before asking about unsaved changes, so a missing one raises no needless
// question. After a successful load(), rememberFile() moves the name to the top.
void MainWindow::openRecent(const QString& name)
{
    if (!QFileInfo::exists(name)) {
        RecentFiles::Remove(name);
        fillRecentMenu();
        Dialogs().ErrorBox(this, BoxText(tr("Arsip %1 tidak ada lagi; arsip itu dihapus dari daftar \"Buka terbaru\".")
                                             .arg(QDir::toNativeSeparators(name))),
                           caption());
        return;
    }
    if (!querySaveChanges())
        return;
    load(name);
}
