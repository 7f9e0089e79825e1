/*
 * Sets up a wrapping text box in lime on teal with no scroll bars, filled with the given lines
 * joined by newlines. Tab moves the focus instead of entering a tab. On its first showing the
 * caret goes to the start of the text. While the box has focus, it paints the part of the focus
 * frame that its own frame leaves uncovered.
 */
#include "widgets/memo.h"

#include "widgets/focus_style.h"
#include "widgets/style.h"

#include <QPainter>

#include <QSignalBlocker>

Memo::Memo(const QString &name, const QStringList &lines, const QRect &geometry, int pixelSize, QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(style::font(pixelSize));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, style::teal);
    palette.setColor(QPalette::Text, style::lime);
    setPalette(palette);
    document()->setDocumentMargin(2);
    // Straight into the document, and without telling the view: the box is
    // not on screen yet, and catches up with its text when it is shown.
    const QSignalBlocker viewUntold(document()->documentLayout());
    document()->setPlainText(lines.join(QLatin1Char('\n')));
}

void Memo::showEvent(QShowEvent *event)
{
    QPlainTextEdit::showEvent(event);
    // Only on the first showing, so later showings leave the caret where the user put it.
    if (!m_caretPlaced) {
        m_caretPlaced = true;
        moveCursor(QTextCursor::Start);
    }
}

void Memo::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    // With a 1-pixel frame, 1 pixel of the 2-pixel focus band is left for the viewport to fill
    // along its inner edge. With a frame of 2 or more, nothing is drawn.
    const int uncovered = FocusStyle::frameWidth - frameWidth();
    if (hasFocus() && uncovered > 0) {
        QPainter painter(viewport());
        FocusStyle::fillFrame(&painter, viewport()->rect(), uncovered);
    }
}
