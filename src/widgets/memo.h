#pragma once

#include <QPlainTextEdit>

// An editable statement box: lime text on teal, sunken border, word wrap,
// no scroll bars; Tab moves on to the next control. Focused, it shows the
// focus frame of every control, whose inner part lies over its text area.
//
// The text is put in without being laid out; the box lays it out when it
// first appears, so the pages that start hidden spend little on their
// statements at start-up. The caret starts at the beginning of the text.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    Memo(const QString &name, const QStringList &lines, const QRect &geometry, int pixelSize, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_caretPlaced = false;
};
