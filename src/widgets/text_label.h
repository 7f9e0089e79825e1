#pragma once

#include <QLabel>

class QPainter;

// A one-line label that sizes its width to its text, paints the page colour
// behind it and draws a tab as a gap to the next tab stop (every eight
// average character widths), as the page labels always have. Its text sits
// low enough for the accents of capitals; where the descenders or the last
// letter then fall outside the label, it grows to hold them. What the text
// reaches is measured as the screen draws it, at its pixel ratio.
//
// Measuring loads the font and shapes the text, so a label sizes itself only
// when it appears on screen, and again when its caption changes there: the
// pages that start hidden cost no text work at start-up.
class TextLabel : public QLabel
{
    Q_OBJECT

public:
    TextLabel(const QString &name, const QString &caption, QPoint topLeft, int height, const QFont &font,
              const QColor &colour, QWidget *parent);

    // Sets the caption; on screen, the label fits it at once.
    void setCaption(const QString &caption);

    // The width that the caption takes in the label's font.
    int textWidth() const;

    // Draws the caption as the label shows it, in the label's coordinates,
    // wherever the painter lets it reach.
    void drawCaption(QPainter &painter) const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToCaption();

    const int m_designHeight;
    // Where the caption's baseline begins.
    QPoint m_origin;
};
