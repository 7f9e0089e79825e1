#pragma once

// Creates the eight pages, Form1 to Form8 in that order, each held in the
// global reference of its name, with the drill behind them. None is shown.
void createPageSet();

// The drill starts: the main page comes on screen.
void startDrill();

// Destroys the page set and clears the references.
void destroyPageSet();
