#include "widgets/text_label.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

int nextTabStop(int x, const QFontMetrics &metrics)
{
    const int stop = 8 * metrics.averageCharWidth();
    return (x / stop + 1) * stop;
}

// Walks the pieces of a caption between its tabs, handing each to `place`
// with its left edge; returns the width of the whole caption.
template <typename Place>
int layOut(const QString &caption, const QFontMetrics &metrics, Place place)
{
    const QStringList pieces = caption.split(QLatin1Char('\t'));
    int x = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = nextTabStop(x, metrics);
        place(x, pieces[i]);
        x += metrics.horizontalAdvance(pieces[i]);
    }
    return x;
}

} // namespace

TextLabel::TextLabel(const QString &name, const QString &caption, QPoint topLeft, int height,
                     const QFont &font, const QColor &colour, QWidget *parent)
    : QLabel(parent)
    , m_designHeight(height)
{
    setObjectName(name);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    setAutoFillBackground(true);
    setGeometry(topLeft.x(), topLeft.y(), 0, height);
    setCaption(caption);
}

void TextLabel::setCaption(const QString &caption)
{
    setText(caption);
    if (isVisible())
        fitToCaption();
}

void TextLabel::fitToCaption()
{
    const QFontMetrics metrics(font());
    QRect ink;
    const int width = layOut(text(), metrics, [&](int x, const QString &piece) {
        ink |= metrics.tightBoundingRect(piece).translated(x, 0);
    });
    // The accents of capitals rise above the font's ascent. Every label of a
    // font leaves them room above its capitals, as the fonts the pages were
    // drawn with do, and grows where its descenders then fall out of it.
    const int accentTop = metrics.tightBoundingRect(QStringLiteral("ÁČĚŠŘŽ")).top();
    m_baseline = std::max(metrics.ascent(), -std::min(ink.top(), accentTop));
    resize(width, std::max(m_designHeight, m_baseline + ink.bottom() + 1));
}

int TextLabel::textWidth() const
{
    return layOut(text(), QFontMetrics(font()), [](int, const QString &) {});
}

void TextLabel::showEvent(QShowEvent *event)
{
    fitToCaption();
    QLabel::showEvent(event);
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    layOut(text(), metrics, [&](int x, const QString &piece) {
        painter.drawText(x, m_baseline, piece);
    });
}
