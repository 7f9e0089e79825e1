#pragma once

#include <QProxyStyle>

// The system's style, with the keyboard focus shown the same way on every
// system and from a page's first showing on: a black frame, two pixels
// wide, along the inner edge of the focused button, statement box, or the
// square or circle of the focused check box or radio button; a ticked
// box keeps a pixel of white between the frame and its tick. Black stands
// out from the teal page (4.4:1) and from the light faces of the controls.
// The style's own focus marks are left out: some draw them only after a
// key was pressed, some around a caption that these boxes never show.
class FocusStyle : public QProxyStyle
{
public:
    static constexpr int frameWidth = 2;

    // Fills a band of the frame's colour, `width` pixels wide, along the
    // inside of `rect`.
    static void fillFrame(QPainter *painter, const QRect &rect, int width = frameWidth);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

private:
    // Draws the control as the system's style would with no focus on it.
    template <typename Option>
    void drawUnfocused(ControlElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const;
};
