#include "pictures/application_icon.h"
#include "pictures/drawing.h"
#include "pictures/picture_catalogue.h"
#include "pictures/picture_control.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

using pictures::Kind;
using pictures::Picture;

namespace {

const QColor page(0, 128, 128);
const QColor symbolGround(0, 132, 127);
const QColor white(255, 255, 255);

// A colour no picture uses, so that where a control shows the page behind
// it cannot be mistaken for a picture's ground.
const QColor testPage(255, 0, 255);

// The screen the test runs on: ctest runs this suite at 1x and at 2x.
qreal screenRatio()
{
    return QWidget().devicePixelRatioF();
}

QImage image(const Picture &picture, qreal ratio)
{
    return pictures::pixmap(picture, ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

const Picture &picture(const QString &name)
{
    const Picture *found = pictures::find(name);
    if (!found)
        qFatal("no picture %s", qPrintable(name));
    return *found;
}

// Pixels of the rectangle (in device pixels) that are not `colour`.
int countOther(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y) != colour;
    }
    return count;
}

QRect differingPixels(const QImage &a, const QImage &b)
{
    QRect bounds;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The longest run of glyph pixels in row y of a formula.
QRect widestRun(const QImage &image, int y)
{
    QRect widest;
    int start = 0;
    for (int x = 0; x <= image.width(); ++x) {
        if (x < image.width() && image.pixelColor(x, y) != page)
            continue;
        if (x - start > widest.width())
            widest = QRect(start, y, x - start, 1);
        start = x + 1;
    }
    return widest;
}

enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8, AllEdges = Left | Top | Right | Bottom };

QList<QRect> edgeStrips(const QSize &size, int edges)
{
    QList<QRect> strips;
    if (edges & Left)
        strips << QRect(0, 0, 1, size.height());
    if (edges & Top)
        strips << QRect(0, 0, size.width(), 1);
    if (edges & Right)
        strips << QRect(size.width() - 1, 0, 1, size.height());
    if (edges & Bottom)
        strips << QRect(0, size.height() - 1, size.width(), 1);
    return strips;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void recordingsAreInThePinnedFormat();
    void look_data();
    void look();
    void digitHeight_data();
    void digitHeight();
    void drawnOncePerRatio();
    void logoHasSeveralColours();
    void relationSignIsTheOnlyDifference_data();
    void relationSignIsTheOnlyDifference();
    void controlClipsAndShowsThePage_data();
    void controlClipsAndShowsThePage();
    void applicationIcon();
};

// A recording in a newer format than the program's Qt reads would draw
// nothing; every one must carry the format that all Qt 6 versions read.
void TestPictures::recordingsAreInThePinnedFormat()
{
    for (const Picture &each : pictures::catalogue()) {
        QFile file(QStringLiteral(":/pictures/%1.pic").arg(each.name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(each.name));
        QDataStream header(&file);
        char tag[4];
        quint16 checksum, major, minor;
        QCOMPARE(header.readRawData(tag, 4), 4);
        header >> checksum >> major >> minor;
        QCOMPARE(QByteArray(tag, 4), QByteArray("QPIC"));
        QCOMPARE(major, quint16(pictures::recordingFormat));
        QCOMPARE(minor, quint16(0));
    }
}

void TestPictures::look_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size"); // in device pixels
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<int>("clearEdges"); // edges that no glyph touches

    const struct {
        const char *name;
        QSize size;
        QColor ground;
        int clearEdges;
    } rows[] = {
        {"PicSymLambda", {9, 15}, symbolGround, Top | Right | Bottom},
        {"PicSymAlpha", {12, 16}, symbolGround, AllEdges},
        {"PicSymTs", {17, 16}, symbolGround, AllEdges},
        {"PicSymTalpha", {17, 16}, symbolGround, Top | Right | Bottom},
        {"PicTalphaFromLambda", {120, 54}, page, AllEdges},
        {"PicLambdaFromF", {156, 49}, page, AllEdges},
        {"PicTsFromLambda", {60, 49}, page, AllEdges},
        {"PicLambdaFromTalpha", {84, 78}, page, AllEdges},
        {"PicDensity", {120, 31}, page, AllEdges},
        {"PicUnreliability", {133, 34}, page, AllEdges},
        {"PicReliability", {106, 34}, page, AllEdges},
        {"PicLambdaFromTs", {60, 55}, page, AllEdges},
        {"PicLambdaFromTs2", {52, 46}, page, AllEdges},
        {"PicTimeInverted", {102, 52}, page, AllEdges},
        {"PicTimeAtMost", {102, 48}, page, AllEdges},
        {"PicTimeAtLeast", {102, 48}, page, AllEdges},
        {"PicTimeEqualsTs", {54, 32}, page, AllEdges},
        {"PicLambdaFromDensity", {78, 53}, page, AllEdges},
        {"PicTimeFromReliability", {102, 48}, page, AllEdges},
    };
    for (const auto &row : rows) {
        for (int ratio : {1, 2}) {
            QTest::addRow("%s@%dx", row.name, ratio)
                << QString::fromLatin1(row.name) << qreal(ratio) << row.size * ratio << row.ground << row.clearEdges;
        }
    }
}

// Every formula and symbol: its size, white glyphs on its own ground with
// nothing in between, and ground along the edges that glyphs keep off.
void TestPictures::look()
{
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    QFETCH(QColor, ground);
    QFETCH(int, clearEdges);

    const QImage drawn = image(picture(name), ratio);
    QCOMPARE(drawn.size(), size);
    QCOMPARE(pictures::pixmap(picture(name), ratio).deviceIndependentSize().toSize(), size / ratio);

    const QRect whole = drawn.rect();
    for (const QPoint &corner : {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()})
        QCOMPARE(drawn.pixelColor(corner), ground);
    for (const QRect &strip : edgeStrips(size, clearEdges))
        QCOMPARE(countOther(drawn, strip, ground), 0);

    const int notGround = countOther(drawn, whole, ground);
    QCOMPARE(countOther(drawn, whole, white), whole.width() * whole.height() - notGround);
    QVERIFY2(notGround >= 20 * ratio * ratio, qPrintable(QString::number(notGround)));
}

void TestPictures::digitHeight_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");

    QTest::newRow("PicTsFromLambda") << "PicTsFromLambda" << 12;
    QTest::newRow("PicLambdaFromTs") << "PicLambdaFromTs" << 12;
    QTest::newRow("PicLambdaFromTs2") << "PicLambdaFromTs2" << 11;
}

// The numerator of these fractions is a lone 1, the only glyph above the
// fraction bar; the bar is the first run of glyph pixels wider than a digit
// is tall.
void TestPictures::digitHeight()
{
    QFETCH(QString, name);
    QFETCH(int, height);

    const QImage drawn = image(picture(name), 1);
    for (int y = 0; y < drawn.height(); ++y) {
        const QRect bar = widestRun(drawn, y);
        if (bar.width() <= height)
            continue;
        const auto inked = [&](int row) { return countOther(drawn, QRect(bar.left(), row, bar.width(), 1), page) > 0; };
        int top = 0;
        while (!inked(top))
            ++top;
        int bottom = y - 1;
        while (!inked(bottom))
            --bottom;
        QCOMPARE(bottom - top + 1, height);
        return;
    }
    QFAIL("no fraction bar");
}

// At 2x the outlines are drawn afresh, not the 1x pixels doubled; each
// ratio's drawing is made once and shared by every control.
void TestPictures::drawnOncePerRatio()
{
    for (const Picture &each : pictures::catalogue()) {
        const QImage single = image(each, 1);
        const QImage doubled = single.scaled(single.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY2(image(each, 2) != doubled, qPrintable(each.name));
        QCOMPARE(pictures::pixmap(each, 1).cacheKey(), pictures::pixmap(each, 1).cacheKey());
    }
}

void TestPictures::logoHasSeveralColours()
{
    const QImage logo = image(picture(QStringLiteral("PicFunderLogo")), 1);
    QCOMPARE(logo.size(), QSize(181, 75));
    QSet<QRgb> colours;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x)
            colours.insert(logo.pixel(x, y));
    }
    QVERIFY2(colours.size() >= 5, qPrintable(QString::number(colours.size())));
}

void TestPictures::relationSignIsTheOnlyDifference_data()
{
    QTest::addColumn<QString>("other");

    QTest::newRow("at least") << "PicTimeAtLeast";
    QTest::newRow("the mend, equals") << "PicTimeFromReliability";
}

// t ≤ …, t ≥ … and t = … differ in the sign between t and the minus sign
// and nowhere else, and there clearly.
void TestPictures::relationSignIsTheOnlyDifference()
{
    QFETCH(QString, other);

    const QImage atMost = image(picture(QStringLiteral("PicTimeAtMost")), 1);
    const QRect differing = differingPixels(atMost, image(picture(other), 1));
    const QRect signRegion(9, 14, 15, 22);
    QVERIFY2(signRegion.contains(differing), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(differing.x())
                                                            .arg(differing.y())
                                                            .arg(differing.width())
                                                            .arg(differing.height())));
    QVERIFY(differing.width() >= 6 && differing.height() >= 3);
}

void TestPictures::controlClipsAndShowsThePage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("control");

    QTest::newRow("logo: 4 columns cut, 6 rows of page") << "PicFunderLogo" << QSize(177, 81);
    QTest::newRow("λ = −1/t…: 3 columns cut, 8 rows of page") << "PicLambdaFromF" << QSize(153, 57);
    QTest::newRow("T_α = …: 5 rows cut, 1 column of page") << "PicTalphaFromLambda" << QSize(121, 49);
    QTest::newRow("t = −λ/…: 3 rows cut") << "PicTimeInverted" << QSize(105, 49);
    QTest::newRow("R(t): bottom row and a column cut") << "PicReliability" << QSize(105, 33);
    QTest::newRow("λ symbol: 2 rows of page") << "PicSymLambda" << QSize(9, 17);
}

// The control draws its picture unscaled from its top-left corner, cut at
// its edge; where it is larger the page shows, and clicks go to the page.
void TestPictures::controlClipsAndShowsThePage()
{
    QFETCH(QString, name);
    QFETCH(QSize, control);

    QWidget page;
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, testPage);
    page.setPalette(palette);
    page.setAutoFillBackground(true);
    page.resize(300, 200);
    const QRect geometry(QPoint(20, 30), control);
    auto *shown = new PictureControl(name, &page);
    shown->setGeometry(geometry);

    const qreal ratio = screenRatio();
    const QImage grabbed = page.grab(geometry).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = image(picture(name), ratio);
    QCOMPARE(grabbed.size(), control * ratio);

    const QRect covered = drawn.rect() & grabbed.rect();
    QCOMPARE(grabbed.copy(covered), drawn.copy(covered));
    const QRect rightOfPicture(covered.right() + 1, 0, grabbed.width() - covered.width(), grabbed.height());
    const QRect belowPicture(0, covered.bottom() + 1, grabbed.width(), grabbed.height() - covered.height());
    QCOMPARE(countOther(grabbed, rightOfPicture, testPage), 0);
    QCOMPARE(countOther(grabbed, belowPicture, testPage), 0);

    QCOMPARE(page.childAt(geometry.center()), nullptr);
}

void TestPictures::applicationIcon()
{
    const QIcon icon = pictures::applicationIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QImage small = icon.pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(small.size(), QSize(32, 32));
    QVERIFY(small.pixelColor(13, 12).lightness() > 240);   // the λ
    QCOMPARE(small.pixelColor(21, 25), QColor(0, 255, 0)); // the tick
    QCOMPARE(small.pixelColor(26, 6), page);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
