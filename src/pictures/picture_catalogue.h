#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include <vector>

namespace pictures {

// Formulas and symbols are white outlines set on their ground with no
// shades between; the logo keeps its own colours.
enum class Kind { Symbol, Formula, Logo };

// One built-in picture: a formula, a quantity symbol or the logo. Its size
// is the one its drawing was made for.
struct Picture {
    QString name;       // e.g. "PicLambdaFromTs"
    QColor ground;      // background colour of the picture
    // How the picture is said in Czech, for those who hear the page: symbols
    // by their names ("T alfa"), formulas as they are read aloud.
    QString spoken;
    Kind kind;
};

const std::vector<Picture> &catalogue();

// The picture of that name, or nullptr when there is none.
const Picture *find(const QString &name);

// The picture drawn for a screen of the given device pixel ratio. It is
// drawn on first use and shared by every control that shows it.
QPixmap pixmap(const Picture &picture, qreal devicePixelRatio);

} // namespace pictures
