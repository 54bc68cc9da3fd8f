// The submenu "Bahasa" of the help menu: follow the system's locale, or
// always Indonesian, or always English. The choice is kept in the user's
// settings and takes effect from the next start; the window says so in its
// status bar.
#pragma once

class QMainWindow;
class QMenu;

QMenu* CreateLanguageMenu(QMenu* parent, QMainWindow* window);
