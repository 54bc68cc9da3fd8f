// The help: the command "Isi" shows the program's help file, an HTML page,
// in a help window of the program's own.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

// The help window: a top-level, non-modal window with a browser on the help
// page. Its links to other sites open in the user's browser.
class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* owner = nullptr);

    // Shows the HTML page in the file, from its top.
    void ShowFile(const QString& path);
    QTextBrowser* Browser() const { return Browser_; }

private:
    QTextBrowser* Browser_ = nullptr;
};

// The help file, relative to the program's data folders (datapaths.h).
QString HelpDataFile();

// The error box text for a help file that is in none of these places.
QString HelpFileMissingText(const QStringList& lookedAt);

// "Isi": shows the help file's contents page in the help window, which is
// made once (owned by the parent's window) and reused. When the file cannot
// be found, an error box titled boxTitle (by default the parent window's
// title) names the path looked for, and nothing else happens.
void ShowHelpContents(QWidget* parent, const QString& boxTitle = QString());
