#pragma once

#include "core/pictures.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <vector>

namespace pictures {

using Kind = core::PictureKind;

// One built-in picture as Qt draws it: a formula, a quantity symbol or the
// logo. Its size is the one its drawing was made for.
struct Picture {
    QString name;  // e.g. "PicLambdaFromTs"
    QColor ground; // background colour of the picture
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
