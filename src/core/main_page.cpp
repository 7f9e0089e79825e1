/*
 * Describes the main page as data: a title, a chapter caption, four lines on the funding, a
 * version line, the logo picture and two buttons, all at fixed design pixels. Labels are built
 * through one helper. After the list is made, two spoken names are set by their place in it, so
 * the list's order and those indices must change together.
 */
#include "core/page_set.h"

namespace core {

namespace {

// The width is zero because a label's width follows its text; only the height is given.
Control label(const char *name, Point topLeft, int height, const char *caption, int pixelSize, Colour colour)
{
    return {.kind = ControlKind::Label,
            .name = name,
            .rect = {topLeft.x, topLeft.y, 0, height},
            .caption = caption,
            .font = {pixelSize},
            .colour = colour};
}

} // namespace

PageDescription mainPage()
{
    PageDescription page{.name = "Form1", .window = {175, 144, 696, 480}, .spokenName = "Hlavní stránka"};
    page.controls = {
        // Read aloud, the hyphen of the title and the tab of the number would
        // be spoken as characters.
        label("Label1", {120, 40}, 37, "Tarsilo -  příklady", 32, Colour::Yellow),
        label("Label3", {224, 112}, 24, "Kapitola bezporuchovost", 19, Colour::White),
        label("Label4", {256, 312}, 16, "Určeno pro projekt", 15, Colour::White),
        label("Label5", {256, 336}, 16, "Operační program Dubrenka", 15, Colour::White),
        label("Label6", {256, 360}, 16, "Název: Lanterno", 15, Colour::White),
        label("Label7", {256, 384}, 16, "Číslo:\tRK-5541-TM", 15, Colour::White),
        label("Label2", {248, 432}, 13, "Systém Valmora, verze 1.0, 2009", 11, Colour::HighlightedText),
        {.kind = ControlKind::Picture, .name = "Image1", .rect = {56, 312, 177, 81}, .caption = "PicFunderLogo"},
        {.kind = ControlKind::Button,
         .name = "Button2",
         .rect = {264, 152, 137, 65},
         .caption = "Příklady k procvičení"},
        {.kind = ControlKind::Button, .name = "Button1", .rect = {264, 232, 137, 57}, .caption = "Konec"},
    };
    // Indices 0 and 5 are Label1 and Label7 in the list above.
    page.controls[0].spokenName = "Tarsilo, příklady";
    page.controls[5].spokenName = "Číslo: RK-5541-TM";
    page.tabOrder = {"Button1", "Button2"};
    return page;
}

} // namespace core
