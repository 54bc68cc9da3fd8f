/*
 * Finds the help page for the current language and shows it in a single reused window, or reports
 * the places searched in an error box. ShowHelpContents drives the rest: it looks the file up
 * first, so no window is made when there is nothing to show.
 */
#include "helpviewer.h"

#include "programtranslations.h"

#include "appicon.h"
#include "datapaths.h"
#include "dialogs.h"

#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpViewer::THelpViewer(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("HelpViewer");
    setWindowTitle(tr("Bantuan Lintara"));
    setWindowIcon(LintaraIcon());
    // An open help window must not keep the program alive once the editor's
    // window has been closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    Browser_ = new QTextBrowser(this);
    Browser_->setObjectName("HelpBrowser");
    Browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser_);
}

void THelpViewer::ShowFile(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    // Reloading reads the file again, so a page changed on disk shows its new text.
    if (Browser_->source() == url)
        Browser_->reload();
    else
        Browser_->setSource(url, QTextDocument::HtmlResource);
    // A reused window may have been scrolled down.
    Browser_->verticalScrollBar()->setValue(0);
}

QString HelpDataFile()
{
    // The help in the window's language.
    return CurrentLanguage() == Language::English ? QStringLiteral("help/lintara_en.hlp")
                                                  : QStringLiteral("help/lintara.hlp");
}

QString HelpFileMissingText(const QStringList& lookedAt)
{
    // One place is what DataFileCandidates gives when the environment variable replaces the folder
    // list.
    if (lookedAt.size() == 1)
        return THelpViewer::tr("Berkas bantuan tidak ditemukan: %1").arg(lookedAt.constFirst());
    return THelpViewer::tr("Berkas bantuan tidak ditemukan. Sudah dicari di:\n%1").arg(lookedAt.join('\n'));
}

void ShowHelpContents(QWidget* parent, const QString& boxTitle)
{
    const QString path = FindDataFile(HelpDataFile());
    if (path.isEmpty()) {
        QString title = boxTitle;
        if (title.isEmpty())
            title = parent ? parent->window()->windowTitle() : QStringLiteral("Lintara");
        Dialogs().ErrorBox(parent, HelpFileMissingText(DataFileCandidates(HelpDataFile())), title);
        return;
    }

    // One help window, reused; it goes with the window that first asked for it.
    static QPointer<THelpViewer> viewer;
    // The QPointer becomes null when the window is deleted, for example with its owner, and a new
    // one is then made for the present parent. Until then later parents do not change the owner.
    if (!viewer)
        viewer = new THelpViewer(parent ? parent->window() : nullptr);
    viewer->ShowFile(path);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}
