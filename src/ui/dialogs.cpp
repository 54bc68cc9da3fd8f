/*
 * Carries out the program's modal questions with real Qt dialogs, behind an interface that can be
 * swapped at run time. Callers go through Dialogs(), which gives the installed seam or else the
 * one QtDialogs object. Both file dialogs share Run, which sets up the dialog from the caller's
 * settings and writes the accepted name back into them.
 */
#include "dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTreeView>

namespace {

class QtDialogs : public DialogSeam {
public:
    void ErrorBox(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        box.exec();
    }

    bool ErrorBoxOfferingSkip(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        // The box owns this button, so the pointer is good for the comparison below as long as the
        // box lives.
        QPushButton* skip = box.addButton(QCoreApplication::translate("Dialogs", "Lewati sisanya"), QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Ok);
        // Between an accept button and an action button Qt picks no escape button by itself, and
        // Escape would then do nothing.
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        // For a button with a text of its own, exec() gives no standard button value to test, so
        // the clicked button is compared by pointer.
        return box.clickedButton() == skip;
    }

    Answer QuestionBox(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        parent);
        // The answers speak the window's language, whatever the locale says
        // of Qt's own buttons (Indonesian: Alt+Y, Alt+T, Alt+B).
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Dialogs", "&Ya"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("Dialogs", "&Tidak"));
        box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Dialogs", "&Batal"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Escape and closing the box arrive here too, as the Cancel button.
        default:
            return Answer::Cancel;
        }
    }

    RecoveryAnswer RecoveryQuestion(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        QPushButton* restore = box.addButton(QCoreApplication::translate("Dialogs", "&Ya"), QMessageBox::YesRole);
        QPushButton* keep = box.addButton(QCoreApplication::translate("Dialogs", "&Tidak"), QMessageBox::NoRole);
        QPushButton* discard = box.addButton(QCoreApplication::translate("Dialogs", "&Buang"), QMessageBox::DestructiveRole);
        box.setDefaultButton(restore);
        box.setEscapeButton(keep);
        box.exec();
        if (box.clickedButton() == restore)
            return RecoveryAnswer::Restore;
        // Only a click on the discard button gives Discard; whatever else ends the box without a
        // restore keeps the copy.
        return box.clickedButton() == discard ? RecoveryAnswer::Discard : RecoveryAnswer::Keep;
    }

    QString OpenFileName(QWidget* parent, FileDialogSettings& settings) override
    {
        return Run(parent, settings, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    }

    QString SaveFileName(QWidget* parent, FileDialogSettings& settings) override
    {
        // A save dialog asks before it replaces an existing file.
        return Run(parent, settings, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    }

    bool PrintDialog(QWidget* parent, QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    QAction* PopupMenu(QMenu* menu, const QPoint& globalPos) override { return menu->exec(globalPos); }

private:
    // The size, type and date of a file are shown whole ("369 bytes", not
    // "369...tes"); the name takes the width that is left.
    static void ShowWholeColumns(QFileDialog& dialog)
    {
        // The detail view is found by the object name it has inside Qt's own dialog. Run must
        // therefore have turned the native dialog off first; if no such view is found, the columns
        // stay as Qt sets them.
        if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* header = details->header();
            // Otherwise the last column would take up spare width that is meant for the name in
            // column 0.
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < header->count(); ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        // Widens or heightens the dialog but never shrinks it: a hint of 600 by 500 becomes 760 by
        // 500.
        dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 460)));
    }

    static QString Run(QWidget* parent, FileDialogSettings& settings, QFileDialog::AcceptMode acceptMode,
                       QFileDialog::FileMode fileMode)
    {
        QFileDialog dialog(parent, settings.Title);
        // Qt's own dialog on every desktop, so that it behaves the same
        // everywhere and tests can drive it.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setAcceptMode(acceptMode);
        dialog.setFileMode(fileMode);
        dialog.setNameFilter(settings.Filter);
        dialog.setDefaultSuffix(settings.DefaultSuffix);
        if (!settings.LastName.isEmpty())
            dialog.selectFile(settings.LastName);
        ShowWholeColumns(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // Written only after an accepted choice, so cancelling keeps the earlier name as the next
        // starting point.
        settings.LastName = dialog.selectedFiles().constFirst();
        return settings.LastName;
    }
};

QtDialogs qtDialogs;
// Borrowed, not owned: whoever installs a seam must keep it alive until another one, or nullptr,
// is set.
DialogSeam* installed = nullptr;

}  // namespace

QString BoxText(const QString& text)
{
    // Counts characters but cuts in UTF-16 units, so that a surrogate pair is never split. 199
    // letters and one emoji are 200 characters in 201 units and come back unchanged; 201 letters
    // come back as the first 200 and the dots. An unpaired surrogate counts as one character.
    constexpr int MaxCharacters = 200;
    int units = 0;
    for (int characters = 0; characters < MaxCharacters && units < text.size(); ++characters)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate() ? 2 : 1;
    if (units == text.size())
        return text;
    return text.left(units) + QStringLiteral("...");
}

DialogSeam& Dialogs()
{
    return installed ? *installed : qtDialogs;
}

void SetDialogs(DialogSeam* seam)
{
    installed = seam;
}
