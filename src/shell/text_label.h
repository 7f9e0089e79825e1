#pragma once

#include <QLabel>

// A one-line label that sizes its width to its text, paints the page colour
// behind it and draws a tab as a gap to the next tab stop (every eight
// average character widths), as the page labels always have.
class TextLabel : public QLabel
{
    Q_OBJECT

public:
    TextLabel(const QString &name, const QString &caption, QPoint topLeft, int height,
              const QFont &font, const QColor &colour, QWidget *parent);

    // Sets the caption and fits the width to it.
    void setCaption(const QString &caption);

    // The width that the caption takes in the label's font.
    int textWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
