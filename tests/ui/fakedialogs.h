// A scripted stand-in for the program's dialogs: it records every box and
// answers from queues that the test fills. Installed for the life of the
// object.
#pragma once

#include "dialogs.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <deque>

class FakeDialogs : public DialogSeam {
public:
    struct Box {
        QString Text;
        QString Title;
        bool OfferedSkip = false;  // the box had "Lewati sisanya"
    };

    FakeDialogs() { SetDialogs(this); }
    ~FakeDialogs() override { SetDialogs(nullptr); }

    std::vector<Box> Errors;
    std::vector<Box> Questions;
    std::deque<Answer> Answers;        // Cancel when empty
    int SkipAtError = -1;              // the error box (from 0) whose "Lewati sisanya" is chosen
    std::vector<Box> RecoveryQuestions;
    std::deque<RecoveryAnswer> RecoveryAnswers;  // Keep when empty
    std::deque<QString> OpenNames;     // cancelled when empty
    std::deque<QString> SaveNames;     // cancelled when empty
    int OpenDialogs = 0;
    int SaveDialogs = 0;
    // The settings the last open and save dialogs were shown with.
    FileDialogSettings LastOpen;
    FileDialogSettings LastSave;
    // The popup item to choose, by object name; none when empty.
    QString PopupChoice;
    QStringList EnabledPopupItems;  // as the last popup showed them
    int Popups = 0;

    void ErrorBox(QWidget*, const QString& text, const QString& title) override { Errors.push_back({text, title}); }

    bool ErrorBoxOfferingSkip(QWidget*, const QString& text, const QString& title) override
    {
        Errors.push_back({text, title, true});
        return static_cast<int>(Errors.size()) - 1 == SkipAtError;
    }

    Answer QuestionBox(QWidget*, const QString& text, const QString& title) override
    {
        Questions.push_back({text, title});
        if (Answers.empty())
            return Answer::Cancel;
        const Answer a = Answers.front();
        Answers.pop_front();
        return a;
    }

    RecoveryAnswer RecoveryQuestion(QWidget*, const QString& text, const QString& title) override
    {
        RecoveryQuestions.push_back({text, title});
        if (RecoveryAnswers.empty())
            return RecoveryAnswer::Keep;
        const RecoveryAnswer a = RecoveryAnswers.front();
        RecoveryAnswers.pop_front();
        return a;
    }

    QString OpenFileName(QWidget*, FileDialogSettings& settings) override
    {
        ++OpenDialogs;
        LastOpen = settings;
        return Take(OpenNames, settings);
    }

    QString SaveFileName(QWidget*, FileDialogSettings& settings) override
    {
        ++SaveDialogs;
        LastSave = settings;
        return Take(SaveNames, settings);
    }

    // Prints into this PDF file when set; cancels otherwise.
    QString PrintToPdf;
    int PrintDialogs = 0;
    bool PrintDialog(QWidget*, QPrinter& printer) override
    {
        ++PrintDialogs;
        if (PrintToPdf.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintToPdf);
        return true;
    }

    QAction* PopupMenu(QMenu* menu, const QPoint&) override
    {
        ++Popups;
        EnabledPopupItems.clear();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (a->isEnabled())
                EnabledPopupItems << a->objectName();
            if (a->objectName() == PopupChoice && a->isEnabled())
                chosen = a;
        }
        PopupChoice.clear();
        return chosen;
    }

private:
    static QString Take(std::deque<QString>& names, FileDialogSettings& settings)
    {
        if (names.empty())
            return {};
        settings.LastName = names.front();
        names.pop_front();
        return settings.LastName;
    }
};
