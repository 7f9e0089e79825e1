#include "widgets/text_label.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

// Draws a caption from its origin, the left end of its baseline.
void drawPieces(QPainter &painter, const QString &caption, const QFontMetrics &metrics, QPoint origin)
{
    layOut(caption, metrics, [&](int x, const QString &piece) { painter.drawText(origin + QPoint(x, 0), piece); });
}

// The logical pixels of a label that must show for every device pixel that
// `caption`, drawn from `origin`, inks on the label's screen. The text
// engine draws each device size and place by itself, so the ink at a ratio
// other than 1 may reach past what the logical metrics say. On a
// fractional ratio the label's corner lies `phase` into a device pixel; a
// device pixel that the label's edge crosses counts as outside it, whichever
// way the clip rounds it. A caption without ink gives a null rectangle.
QRect inkSpan(const QString &caption, const QFont &font, const QPalette &palette, QPoint origin, qreal ratio,
              QPointF phase)
{
    const QFontMetrics metrics(font);
    const int room = metrics.height();
    const int advance = layOut(caption, metrics, [](int, const QString &) {});
    QImage picture(QSizeF((origin.x() + advance + 2 * room) * ratio, (origin.y() + 3 * room) * ratio).toSize(),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    const QColor ground = palette.color(QPalette::Window);
    picture.fill(ground);
    const QPointF corner = QPointF(std::ceil(room * ratio), std::ceil(room * ratio)) + phase;
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.translate(corner / ratio);
    drawPieces(painter, caption, metrics, origin);
    painter.end();

    QRect inked;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] != ground.rgb())
                inked |= QRect(x, y, 1, 1);
        }
    }
    if (inked.isNull())
        return {};
    constexpr double tolerance = 1e-9;
    const auto first = [&](int device, qreal from) { return int(std::floor((device - from) / ratio + tolerance)); };
    const auto end = [&](int device, qreal from) { return int(std::ceil((device - from) / ratio - tolerance)); };
    const QPoint topLeft(first(inked.left(), corner.x()), first(inked.top(), corner.y()));
    const QPoint bottomRight(end(inked.right() + 1, corner.x()), end(inked.bottom() + 1, corner.y()));
    return {topLeft, bottomRight - QPoint(1, 1)};
}

} // namespace

TextLabel::TextLabel(const QString &name, const QString &caption, QPoint topLeft, int height, const QFont &font,
                     const QColor &colour, QWidget *parent)
    : QLabel(parent),
      m_designHeight(height)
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
    const qreal ratio = devicePixelRatioF();
    const QPointF corner = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    const QPointF phase(corner.x() - std::floor(corner.x()), corner.y() - std::floor(corner.y()));
    const auto inkFrom = [&](const QString &caption) {
        return inkSpan(caption, font(), palette(), m_origin, ratio, phase);
    };
    // The accents of capitals rise above the font's ascent. Every label of a
    // font leaves them room above its capitals, as the fonts the pages were
    // drawn with do, and grows where its descenders then fall out of it.
    // Ink that would reach left of the label, as a side bearing can on a
    // finer screen, moves the text right instead, since the label stays in
    // its place.
    const QString accentedCapitals = QStringLiteral("ÁČĚŠŘŽ");
    m_origin = QPoint(0, QFontMetrics(font()).ascent());
    QRect ink = inkFrom(text());
    for (;;) {
        if (ink.left() < 0)
            m_origin.rx() += 1;
        else if (std::min(ink.top(), inkFrom(accentedCapitals).top()) < 0)
            m_origin.ry() += 1;
        else
            break;
        ink = inkFrom(text());
    }
    const int inkEnd = ink.isNull() ? 0 : ink.right() + 1;
    const int inkBottom = ink.isNull() ? 0 : ink.bottom() + 1;
    resize(std::max(m_origin.x() + textWidth(), inkEnd), std::max(m_designHeight, inkBottom));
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
    drawCaption(painter);
}

void TextLabel::drawCaption(QPainter &painter) const
{
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    drawPieces(painter, text(), QFontMetrics(font()), m_origin);
}
