#pragma once

#include <QString>

class QWidget;

// The browser's accessibility tree knows nothing of the pages, which Qt
// draws on a canvas. The web edition therefore keeps a layer of real page
// elements (#accessible-layer in the page) that mirrors each page as the
// desktop's screen readers meet it: its name as a heading; check boxes,
// radio buttons in their groups and buttons as focusable controls with
// their names, descriptions and states; texts and pictures as static text
// and images. Operating an element acts on its widget through Qt's
// accessibility actions, the focus follows both ways, a change touches only
// the elements it changes, and what screen readers are to say at once goes
// to a status region (#announcement).
namespace webLayer {

// Starts mirroring the pages; once, before the first page is shown.
void start();

// The page now on screen: its part of the layer is shown and its name said.
void pageShown(QWidget *page);

// Has screen readers say `text` at once.
void announce(const QString &text);

// The program has ended: the layer goes.
void stop();

} // namespace webLayer
