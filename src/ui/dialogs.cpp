#include "dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace {

class QtDialogs : public DialogSeam {
public:
    void ErrorBox(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        box.exec();
    }

    Answer QuestionBox(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }

    QString OpenFileName(QWidget* parent, FileDialogSettings& settings) override
    {
        QFileDialog dialog(parent, settings.Title);
        Prepare(dialog, settings);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return Run(dialog, settings);
    }

    QString SaveFileName(QWidget* parent, FileDialogSettings& settings) override
    {
        QFileDialog dialog(parent, settings.Title);
        Prepare(dialog, settings);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        return Run(dialog, settings);
    }

    QAction* PopupMenu(QMenu* menu, const QPoint& globalPos) override { return menu->exec(globalPos); }

private:
    static void Prepare(QFileDialog& dialog, const FileDialogSettings& settings)
    {
        // Qt's own dialog on every desktop, so that it behaves the same
        // everywhere and tests can drive it.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setNameFilter(settings.Filter);
        dialog.setDefaultSuffix(settings.DefaultSuffix);
        if (!settings.LastName.isEmpty())
            dialog.selectFile(settings.LastName);
    }

    static QString Run(QFileDialog& dialog, FileDialogSettings& settings)
    {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        settings.LastName = dialog.selectedFiles().constFirst();
        return settings.LastName;
    }
};

QtDialogs qtDialogs;
DialogSeam* installed = nullptr;

}  // namespace

DialogSeam& Dialogs()
{
    return installed ? *installed : qtDialogs;
}

void SetDialogs(DialogSeam* seam)
{
    installed = seam;
}
