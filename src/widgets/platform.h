#pragma once

#include <QString>

// What differs between the systems the program runs on; everything else in
// the program is the same on each.
namespace platform {

// Readies the process before the application object is made. On Windows
// text is drawn by FreeType, as on the systems where the fit of every page
// text is tested, not by the system's own engine, which hints widths
// differently at small sizes.
void prepareProcess();

// Marks the program as running until it ends, so that its installer and
// uninstaller do not replace or remove it underneath (Windows).
void markRunning();

// The decimal separator of the user's regional setting, as the system gives
// it; empty when it cannot be read.
QString userDecimalSeparator();

// Whether the system tells a running program that the user's setting has
// changed; where it does not, the setting is read at every use.
bool announcesSettingChanges();

} // namespace platform
