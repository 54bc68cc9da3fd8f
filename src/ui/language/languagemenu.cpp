/*
 * Builds the language submenu from a table of choices and ticks the one stored in the settings.
 * Choosing an item stores its code and shows a message; the running program's texts stay as they
 * are.
 */
#include "languagemenu.h"

#include "programlanguage.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

namespace {

struct Choice {
    const char* Name;     // the action's object name
    const char* Code;     // the setting: "" follows the locale
    const char* Caption;  // a language's own name is never translated
    bool Translated;
};

// QT_TRANSLATE_NOOP only marks the caption for the translation tools. The lookup happens in
// CreateLanguageMenu and must use the same context, "LanguageMenu".
constexpr Choice Choices[] = {
    {"actionLanguageSystem", "", QT_TRANSLATE_NOOP("LanguageMenu", "Menurut sistem"), true},
    {"actionLanguageIndonesian", "id", "Bahasa Indonesia", false},
    {"actionLanguageEnglish", "en", "English", false},
};

}  // namespace

QMenu* CreateLanguageMenu(QMenu* parent, QMainWindow* window)
{
    auto* menu = new QMenu(QCoreApplication::translate("LanguageMenu", "Ba&hasa"), parent);
    menu->setObjectName("menuLanguage");
    // An action group is exclusive by default, so ticking one language clears the others.
    auto* group = new QActionGroup(menu);
    const QString current = LanguageSetting();
    for (const Choice& choice : Choices) {
        const QString caption = choice.Translated ? QCoreApplication::translate("LanguageMenu", choice.Caption)
                                                  : QString::fromUtf8(choice.Caption);
        QAction* item = menu->addAction(caption);
        item->setObjectName(choice.Name);
        item->setCheckable(true);
        item->setChecked(current == QLatin1String(choice.Code));
        group->addAction(item);
        const QString code = QString::fromLatin1(choice.Code);
        // The code is captured by value because the action outlives the loop. With window as
        // context, the connection ends when the window is destroyed.
        QObject::connect(item, &QAction::triggered, window, [window, code]() {
            SetLanguageSetting(code);
            window->statusBar()->showMessage(
                QCoreApplication::translate("LanguageMenu", "Bahasa yang dipilih berlaku mulai Lintara dibuka lagi."));
        });
    }
    return menu;
}
