#pragma once

#include <QString>

class QWidget;

// What differs between the desktops the program runs on: Linux
// (platform_unix.cpp, with platform_wayland.cpp for Wayland desktops) and
// Windows (platform_windows.cpp), with what the two share
// (platform_desktop.cpp). Everything else in the program is the same
// on each.
namespace platform {

// Readies the process before the application object is made.
void prepareProcess();

// Marks the program as running until it ends, for its installer.
void markRunning();

// The decimal separator of the user's regional setting, as the system gives
// it; empty when it cannot be read.
QString userDecimalSeparator();

// Whether the system tells a running program that the user's setting has
// changed; where it does not, the setting is read at every use.
bool announcesSettingChanges();

// Readies a page before it is first shown.
void preparePage(QWidget *page);

// The keyboard goes from the page that is about to be hidden to the page
// that is shown next, where the desktop asks for more than the showing.
void handKeyboardFrom(QWidget *page);
void handKeyboardTo(QWidget *page);

// Has screen readers speak `text` at once, on behalf of `source`, where the
// appearance of an announcement on screen is not enough for them.
void announce(QWidget *source, const QString &text);

// Ends the program once the current event has been handled.
void endProgram();

} // namespace platform
