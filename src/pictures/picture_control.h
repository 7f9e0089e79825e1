#pragma once

#include <QWidget>

namespace pictures {
struct Picture;
}

// Shows one catalogue picture unscaled from its top-left corner, cut at the
// control's edge; where the control is larger, the page shows through.
class PictureControl : public QWidget
{
    Q_OBJECT

public:
    PictureControl(const QString &pictureName, QWidget *parent);

    const pictures::Picture &picture() const { return *m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const pictures::Picture *m_picture;
};
