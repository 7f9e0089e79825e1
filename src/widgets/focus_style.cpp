#include "widgets/focus_style.h"

#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int frameWidth = 2;
const QColor frameColour(Qt::black);

// A band along the inside of the rectangle, filled rather than stroked so
// that it covers whole pixels at every pixel density.
void fillFrame(QPainter *painter, const QRect &rect)
{
    painter->fillRect(rect.x(), rect.y(), rect.width(), frameWidth, frameColour);
    painter->fillRect(rect.x(), rect.bottom() + 1 - frameWidth, rect.width(), frameWidth, frameColour);
    painter->fillRect(rect.x(), rect.y(), frameWidth, rect.height(), frameColour);
    painter->fillRect(rect.right() + 1 - frameWidth, rect.y(), frameWidth, rect.height(), frameColour);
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
        fillFrame(painter, proxy()->subElementRect(SE_CheckBoxIndicator, option, widget));
        break;
    case CE_RadioButton:
        drawUnfocused<QStyleOptionButton>(element, option, painter, widget);
        strokeCircle(painter, proxy()->subElementRect(SE_RadioButtonIndicator, option, widget));
        break;
    case CE_ShapedFrame:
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
