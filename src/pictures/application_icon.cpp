#include "pictures/application_icon.h"

#include "pictures/drawing.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <optional>

namespace pictures {

namespace {

// Draws the icon from its outlines at the size asked for, once per size:
// rendering every size up front would slow the program's start.
class DrawingIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        auto it = m_drawn.find(size);
        if (it == m_drawn.end()) {
            if (!m_drawing)
                m_drawing.emplace(QStringLiteral("AppIcon"));
            it = m_drawn.insert(size, QPixmap::fromImage(m_drawing->render(size)));
        }
        return *it;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // The window system takes every size offered for each window; the
    // launcher's large sizes come from the installed icon files instead.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    QIconEngine *clone() const override { return new DrawingIconEngine(*this); }

private:
    std::optional<Drawing> m_drawing;
    QHash<QSize, QPixmap> m_drawn;
};

} // namespace

QIcon applicationIcon()
{
    static const QIcon icon(new DrawingIconEngine);
    return icon;
}

} // namespace pictures
