#pragma once

// Creates the eight pages, Form1 to Form8 in that order, each held in the
// global reference of its name. None is shown.
void createPageSet();

// Destroys the page set and clears the references.
void destroyPageSet();
