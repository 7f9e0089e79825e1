#include "widgets/focus_style.h"

#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int frameWidth = FocusStyle::frameWidth;
const QColor frameColour(Qt::black);

// A band along the inside of the rectangle, filled rather than stroked so
// that it covers whole pixels at every pixel density.
void fillBand(QPainter *painter, const QRect &rect, int width, const QColor &colour)
{
    painter->fillRect(rect.x(), rect.y(), rect.width(), width, colour);
    painter->fillRect(rect.x(), rect.bottom() + 1 - width, rect.width(), width, colour);
    painter->fillRect(rect.x(), rect.y(), width, rect.height(), colour);
    painter->fillRect(rect.right() + 1 - width, rect.y(), width, rect.height(), colour);
}

// The frame of a box's square, with a band of the box's ground inside it,
// so that a tick reaching the edge stays apart from the frame.
void frameSquare(QPainter *painter, const QRect &square, const QColor &ground)
{
    FocusStyle::fillFrame(painter, square);
    fillBand(painter, square.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth), 1, ground);
}

void strokeCircle(QPainter *painter, const QRect &rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(frameColour, frameWidth));
    painter->setBrush(Qt::NoBrush);
    const qreal inset = frameWidth / 2.0;
    painter->drawEllipse(QRectF(rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

} // namespace

void FocusStyle::fillFrame(QPainter *painter, const QRect &rect, int width)
{
    fillBand(painter, rect, width, frameColour);
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    if (!(option->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    switch (element) {
    case CE_PushButton:
        drawUnfocused<QStyleOptionButton>(element, option, painter, widget);
        fillFrame(painter, option->rect);
        break;
    case CE_CheckBox:
        drawUnfocused<QStyleOptionButton>(element, option, painter, widget);
        // Round what shows of the square: a box may be cut short by design.
        frameSquare(painter, proxy()->subElementRect(SE_CheckBoxIndicator, option, widget) & option->rect,
                    option->palette.color(QPalette::Base));
        break;
    case CE_RadioButton:
        drawUnfocused<QStyleOptionButton>(element, option, painter, widget);
        strokeCircle(painter, proxy()->subElementRect(SE_RadioButtonIndicator, option, widget));
        break;
    case CE_ShapedFrame:
        // A statement box's text covers all but its outer pixels; the box
        // draws the rest of the frame over its text (Memo).
        drawUnfocused<QStyleOptionFrame>(element, option, painter, widget);
        fillFrame(painter, option->rect);
        break;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

template <typename Option>
void FocusStyle::drawUnfocused(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    Option unfocused(*qstyleoption_cast<const Option *>(option));
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
}
