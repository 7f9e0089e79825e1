#include "core/page_set.h"
#include "page_set_fixture.h"
#include "pictures/palette.h"
#include "widgets/memo.h"
#include "widgets/platform.h"
#include "widgets/style.h"
#include "widgets/text_label.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>

using namespace fixture;

namespace {

// Whether a row of a label's picture holds any text, on the page's teal.
bool rowHasInk(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != style::teal)
            return true;
    }
    return false;
}

// How far a label's text reaches: the rows and the columns that hold ink.
struct InkExtent {
    int rows = 0;
    int columns = 0;
    bool operator==(const InkExtent &) const = default;
};

// The ink in one area of a picture, on the page's teal.
InkExtent inkIn(const QImage &image, const QRect &area)
{
    std::vector<bool> rows(std::size_t(area.height())), columns(std::size_t(area.width()));
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixelColor(x, y) != style::teal) {
                rows[std::size_t(y - area.top())] = true;
                columns[std::size_t(x - area.left())] = true;
            }
        }
    }
    return {int(std::count(rows.begin(), rows.end(), true)), int(std::count(columns.begin(), columns.end(), true))};
}

// The device pixels that a rectangle of logical pixels touches.
QRect devicePixels(const QRect &logical, qreal ratio)
{
    const QPoint topLeft(int(std::floor(logical.left() * ratio)), int(std::floor(logical.top() * ratio)));
    const QPoint end(int(std::ceil((logical.right() + 1) * ratio)), int(std::ceil((logical.bottom() + 1) * ratio)));
    return {topLeft, end - QPoint(1, 1)};
}

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double contrast(QColor one, QColor other)
{
    const auto luminance = [](QColor colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// What the focus adds to a control, measured between two pictures of it
// that differ only in whether it has the focus: the pixels that changed by
// at least 3:1, how far they reach, whether they close round the control,
// and the contrast of their colour against the unchanged pixels beside it.
struct FocusMark {
    QRect bounds;
    bool closed = false;
    double weakestContrastBeside = 21;
};

FocusMark focusMark(const QImage &focused, const QImage &unfocused)
{
    constexpr double standsOut = 3;
    const int width = focused.width();
    std::vector<bool> marked(std::size_t(width * focused.height()));
    const auto at = [width](QPoint p) { return std::size_t(p.y() * width + p.x()); };
    std::map<QRgb, int> colours;
    FocusMark mark;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= standsOut) {
                marked[at({x, y})] = true;
                mark.bounds |= QRect(x, y, 1, 1);
                ++colours[focused.pixel(x, y)];
            }
        }
    }
    if (colours.empty())
        return mark;
    // The mark's own colour, apart from its smoothed edges and from what it
    // pushes aside (the tips of a tick).
    const QRgb colour = std::max_element(colours.begin(), colours.end(), [](const auto &one, const auto &other) {
                            return one.second < other.second;
                        })->first;
    const QList<QPoint> steps{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (!marked[at({x, y})] || focused.pixel(x, y) != colour)
                continue;
            for (const QPoint step : steps) {
                const QPoint beside = QPoint(x, y) + step;
                if (focused.rect().contains(beside) && focused.pixel(beside) == unfocused.pixel(beside)
                    && focused.pixel(beside) != colour)
                    mark.weakestContrastBeside =
                        std::min(mark.weakestContrastBeside, contrast(QColor(colour), focused.pixelColor(beside)));
            }
        }
    }
    // Closed when nothing leads from the picture's edge to the middle of the
    // mark but through the mark or its colour (where the frame crosses a
    // tick of nearly its colour, the frame changed little but still shows).
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < width; ++x)
            marked[at({x, y})] = marked[at({x, y})] || focused.pixel(x, y) == colour;
    }
    std::vector<bool> reached(marked.size());
    QList<QPoint> open;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if ((x == 0 || y == 0 || x == width - 1 || y == focused.height() - 1) && !marked[at({x, y})]) {
                reached[at({x, y})] = true;
                open << QPoint(x, y);
            }
        }
    }
    while (!open.isEmpty()) {
        const QPoint here = open.takeLast();
        for (const QPoint step : steps) {
            const QPoint next = here + step;
            if (focused.rect().contains(next) && !marked[at(next)] && !reached[at(next)]) {
                reached[at(next)] = true;
                open << next;
            }
        }
    }
    mark.closed = !reached[at(mark.bounds.center())];
    return mark;
}

// What the event loop returns when nothing in it ended the program.
constexpr int stillRunning = 99;

// Runs the event loop until the program ends it, or for half a second;
// the timer that ends it dies with the call, so it cannot reach a later loop.
int runEventLoop()
{
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(stillRunning); });
    deadline.start(500);
    return QApplication::exec();
}

} // namespace

class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsOnlyTheMainPage();
    void pagesOpenAtTheirPlaceAndSize_data();
    void pagesOpenAtTheirPlaceAndSize();
    void navigationButtons_data();
    void navigationButtons();
    void mainAndListAlternate();
    void launchShowsTheSelectedExerciseOnly_data();
    void launchShowsTheSelectedExerciseOnly();
    void launchWithNothingSelectedKeepsTheList();
    void closingAPageByItsFrameShowsTheMainPage_data();
    void closingAPageByItsFrameShowsTheMainPage();
    void requestsForAPageAlreadyLeftLeadNowhere();
    void listKeepsSelectionAndTextAcrossPages();
    void endingTheProgram_data();
    void endingTheProgram();
    void enterPushesTheFirstButtonOfTheList();
    void focusReturnsToTheControlThatHadIt();
    void tabOrder_data();
    void tabOrder();
    void mainPageLabels_data();
    void mainPageLabels();
    void tabInLabelIsAGap();
    void everyLabelShowsAllItsInk_data();
    void everyLabelShowsAllItsInk();
    void linesOfTheMainPageKeepTheirSpacing();
    void focusStandsOutOnEveryControl_data();
    void focusStandsOutOnEveryControl();
    void standInFontMatchesDesignWidths_data();
    void standInFontMatchesDesignWidths();
    void listStatements();
    void statementBoxIsEnteredAtItsBeginning();
    void statementsFitTheirBoxes();
    void longTextScrollsOnceShown();
};

void ShellTest::init()
{
    createPageSet();
    startDrill();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // A run for a finer screen that the platform quietly ignored would
    // test the ratio of 1 once more.
    const QByteArray ratio = qgetenv("TARSILO_PIXEL_RATIO");
    if (!ratio.isEmpty())
        QCOMPARE(Form1->devicePixelRatioF(), ratio.toDouble());
}

void ShellTest::cleanup()
{
    destroyPageSet();
}

void ShellTest::startShowsOnlyTheMainPage()
{
    QCOMPARE(visiblePages(), QStringList{"Form1"});
    QCOMPARE(QGuiApplication::desktopFileName(), "cz.tarsilo.priklady");
    const QStringList classes{"TForm1", "TForm2", "TForm3", "TForm4", "TForm5", "TForm6", "TForm7", "TForm8"};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(allPages()[i]->metaObject()->className(), classes[i]);
        QCOMPARE(allPages()[i]->windowTitle(), QStringLiteral("Form%1").arg(i + 1));
        QVERIFY(allPages()[i]->isWindow());
    }
}

void ShellTest::pagesOpenAtTheirPlaceAndSize_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("outer");
    for (int page = 0; page < int(core::pageSet().size()); ++page) {
        const core::Rect window = core::pageSet()[std::size_t(page)].window;
        QTest::newRow(core::pageSet()[std::size_t(page)].name.c_str())
            << page << QRect(window.left, window.top, window.width, window.height);
    }
}

void ShellTest::pagesOpenAtTheirPlaceAndSize()
{
    QFETCH(int, page);
    QFETCH(QRect, outer);
    Page *p = allPages()[page];
    QCOMPARE(p->pos(), outer.topLeft());
    QCOMPARE(p->size(), outer.size() - QSize(core::designFrame.width, core::designFrame.height));
    QCOMPARE(p->palette().color(QPalette::Window), QColor(0, 128, 128));
}

void ShellTest::navigationButtons_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");

    QTest::newRow("main: Příklady k procvičení") << 0 << "Button2"
                                                 << "Form2";
    QTest::newRow("list: Zpět na hlavní stránku") << 1 << "Button1"
                                                  << "Form1";
    for (int page = 2; page < 8; ++page) {
        const QByteArray name = "Form" + QByteArray::number(page + 1);
        QTest::newRow(name + ": Zpět na hlavní stránku") << page << "Button1"
                                                         << "Form1";
        QTest::newRow(name + ": Zpět na zadání příkladů") << page << "Button2"
                                                          << "Form2";
    }
}

void ShellTest::navigationButtons()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(QString, target);

    goTo(from);
    QTest::mouseClick(control<QPushButton>(allPages()[from], button), Qt::LeftButton);
    QCOMPARE(visiblePages(), QStringList{target});
}

void ShellTest::mainAndListAlternate()
{
    for (int i = 0; i < 3; ++i) {
        clickButton(Form1, "Button2");
        QCOMPARE(visiblePages(), QStringList{"Form2"});
        clickButton(Form2, "Button1");
        QCOMPARE(visiblePages(), QStringList{"Form1"});
    }
}

void ShellTest::launchShowsTheSelectedExerciseOnly_data()
{
    addExerciseRows();
}

void ShellTest::launchShowsTheSelectedExerciseOnly()
{
    QFETCH(int, number);
    // Another selection first: only the latest one counts.
    launch(number % 6 + 1);
    Page *page = launch(number);
    QCOMPARE(visiblePages(), QStringList{page->objectName()});
    QCOMPARE(page->objectName(), QStringLiteral("Form%1").arg(number + 2));
    int selected = 0;
    for (int i = 1; i <= 6; ++i)
        selected += control<QRadioButton>(Form2, QStringLiteral("RadioButton%1").arg(i))->isChecked();
    QCOMPARE(selected, 1);
}

void ShellTest::launchWithNothingSelectedKeepsTheList()
{
    clickButton(Form1, "Button2");
    clickButton(Form2, "Button2");
    QCOMPARE(visiblePages(), QStringList{"Form2"});
}

void ShellTest::closingAPageByItsFrameShowsTheMainPage_data()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page < 8; ++page)
        QTest::addRow("Form%d", page + 1) << page;
}

void ShellTest::closingAPageByItsFrameShowsTheMainPage()
{
    QFETCH(int, page);
    Page *closed = allPages()[page];
    goTo(page);
    QTimer::singleShot(0, closed, [closed] { QVERIFY(!closed->close()); });
    QCOMPARE(runEventLoop(), stillRunning);
    QCOMPARE(visiblePages(), QStringList{"Form1"});
}

// A window manager's close request, or a click, can wait in the queue behind
// an event that already took its page off screen; it must not bring a second
// page onto the screen, nor end the program.
void ShellTest::requestsForAPageAlreadyLeftLeadNowhere()
{
    const auto requestClose = [](Page *page) {
        QCoreApplication::postEvent(page->windowHandle(), new QCloseEvent);
        QCoreApplication::processEvents();
    };
    const auto click = [](Page *page, const char *name) {
        control<QPushButton>(page, QString::fromLatin1(name))->click();
    };

    clickButton(Form1, "Button2");
    QTest::mouseClick(control<QRadioButton>(Form2, "RadioButton1"), Qt::LeftButton, {}, QPoint(8, 8));
    click(Form2, "Button2");
    requestClose(Form2);
    QCOMPARE(visiblePages(), QStringList{"Form3"});

    click(Form3, "Button2");
    requestClose(Form3);
    QCOMPARE(visiblePages(), QStringList{"Form2"});

    requestClose(Form2);
    click(Form2, "Button2");
    QCOMPARE(visiblePages(), QStringList{"Form1"});

    clickButton(Form1, "Button2");
    click(Form2, "Button2");
    requestClose(Form3);
    click(Form3, "Button2");
    click(Form3, "Button1");
    QCOMPARE(visiblePages(), QStringList{"Form1"});

    // Nor does the main page, once left, end the program: neither a close
    // request nor a click on Konec queued behind Příklady k procvičení.
    QTimer::singleShot(0, this, [&] {
        clickButton(Form1, "Button2");
        requestClose(Form1);
        click(Form1, "Button1");
    });
    QCOMPARE(runEventLoop(), stillRunning);
    QCOMPARE(visiblePages(), QStringList{"Form2"});
}

void ShellTest::listKeepsSelectionAndTextAcrossPages()
{
    clickButton(Form1, "Button2");
    auto *radio3 = control<QRadioButton>(Form2, "RadioButton3");
    auto *radio4 = control<QRadioButton>(Form2, "RadioButton4");
    QVERIFY(!radio3->isChecked() && !radio4->isChecked());
    QTest::mouseClick(radio3, Qt::LeftButton, {}, QPoint(8, 8));
    auto *memo = control<QPlainTextEdit>(Form2, "Memo2");
    const QString before = memo->toPlainText();
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, " poznamka");

    clickButton(Form2, "Button1");
    clickButton(Form1, "Button2");
    QVERIFY(radio3->isChecked());
    QCOMPARE(memo->toPlainText(), before + " poznamka");

    QTest::mouseClick(radio4, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(radio4->isChecked());
    QVERIFY(!radio3->isChecked());
}

void ShellTest::endingTheProgram_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Konec clicked") << 0;
    QTest::newRow("Enter at the first showing") << 1;
    QTest::newRow("Space at the first showing") << 2;
    QTest::newRow("main page closed by its frame") << 3;
}

void ShellTest::endingTheProgram()
{
    QFETCH(int, how);
    QTimer::singleShot(0, this, [how] {
        QWidget *focused = Form1->focusWidget();
        QCOMPARE(focused ? focused->objectName() : QString(), QStringLiteral("Button1"));
        switch (how) {
        case 0:
            clickButton(Form1, "Button1");
            break;
        case 1:
            QTest::keyClick(focused, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(focused, Qt::Key_Space);
            break;
        default:
            Form1->close();
        }
    });
    QCOMPARE(runEventLoop(), 0);
}

void ShellTest::enterPushesTheFirstButtonOfTheList()
{
    clickButton(Form1, "Button2");
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    QWidget *focused = Form2->focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), QStringLiteral("Button1"));
    QTest::keyClick(focused, Qt::Key_Enter);
    QCOMPARE(visiblePages(), QStringList{"Form1"});
}

void ShellTest::focusReturnsToTheControlThatHadIt()
{
    auto *exercises = control<QPushButton>(Form1, "Button2");
    exercises->setFocus();
    QTest::keyClick(exercises, Qt::Key_Space);
    QCOMPARE(visiblePages(), QStringList{"Form2"});
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    QTest::keyClick(Form2->focusWidget(), Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), exercises);
}

void ShellTest::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("Form1") << 0 << QStringList{"Button1", "Button2"};
    QTest::newRow("Form2") << 1 << QStringList{"Button1", "Memo1", "Button2", "Memo2",       "Memo3",
                                               "Memo4",   "Memo5", "Memo6",   "RadioButton1"};
    QStringList exercise2{"Button1", "Button2", "Memo1"};
    for (int box : {3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})
        exercise2 << QStringLiteral("CheckBox%1").arg(box);
    exercise2 << "Button3"
              << "CheckBox2"
              << "CheckBox1";
    QTest::newRow("Form4") << 3 << exercise2;
    QStringList exercise3{"Button1", "Button2", "Memo1"};
    for (int box : {1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})
        exercise3 << QStringLiteral("CheckBox%1").arg(box);
    exercise3 << "Button3";
    QTest::newRow("Form5") << 4 << exercise3;
}

void ShellTest::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);

    Page *p = goTo(page);
    QVERIFY(QTest::qWaitForWindowActive(p));
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QVERIFY(p->focusWidget());
        visited << p->focusWidget()->objectName();
        QTest::keyClick(p->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
}

void ShellTest::mainPageLabels_data()
{
    // The main page's labels are in design colours, but for the version
    // line in the desktop's highlighted text.
    const auto designOrHighlightedText = [](core::Colour colour) {
        return colour == core::Colour::HighlightedText ? QApplication::palette().color(QPalette::HighlightedText)
                                                       : palette::colour(core::rgb(colour));
    };
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QColor>("colour");

    for (const core::Control &label : core::pageSet()[core::mainPageIndex].controls) {
        if (label.kind != core::ControlKind::Label)
            continue;
        QTest::newRow(label.name.c_str())
            << QString::fromStdString(label.name) << QPoint(label.rect.left, label.rect.top)
            << QString::fromStdString(label.caption) << label.font.pixelSize << designOrHighlightedText(label.colour);
    }
}

void ShellTest::mainPageLabels()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(QColor, colour);

    auto *label = control<TextLabel>(Form1, name);
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QVERIFY2(fitsItsText(label),
             qPrintable(QStringLiteral("%1 pixels wide for a text of %2").arg(label->width()).arg(label->textWidth())));
}

void ShellTest::tabInLabelIsAGap()
{
    auto *label = control<TextLabel>(Form1, "Label7");
    // Read in logical pixels, whatever the screen's pixel density.
    const QImage image = label->grab().toImage().scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QFontMetrics metrics(label->font());
    const int tabStop = 8 * metrics.averageCharWidth();
    const auto columnHasInk = [&image](int x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != QColor(0, 128, 128))
                return true;
        }
        return false;
    };
    int firstInkAfterWord = metrics.horizontalAdvance("Číslo:");
    while (firstInkAfterWord < image.width() && !columnHasInk(firstInkAfterWord))
        ++firstInkAfterWord;
    // "RK" begins at the tab stop, give or take its side bearing.
    QVERIFY2(qAbs(firstInkAfterWord - tabStop) <= 2,
             qPrintable(QStringLiteral("ink at %1, tab stop at %2").arg(firstInkAfterWord).arg(tabStop)));
    QCOMPARE(label->width(), tabStop + metrics.horizontalAdvance("RK-5541-TM"));
}

void ShellTest::everyLabelShowsAllItsInk_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("state");

    // The pages are made for each test, after its data.
    for (int page = 0; page < int(allPages().size()); ++page) {
        QTest::addRow("Form%d fresh", page + 1) << page << "fresh";
        if (page >= 2) {
            QTest::addRow("Form%d checked wrong", page + 1) << page << "checked wrong";
            QTest::addRow("Form%d solved", page + 1) << page << "solved";
        }
    }
}

// No label may cut its text: the accents above capitals ("SPRÁVNĚ" must not
// read like the misspelt "SPRAVNĚ"), the descenders and the last column
// show whole at every pixel density. Each label on the page shows as many
// rows and columns of ink as its caption drawn where nothing cuts it, at
// the same place on the same grid of device pixels.
void ShellTest::everyLabelShowsAllItsInk()
{
    QFETCH(int, page);
    QFETCH(QString, state);

    Page *shown = goTo(page);
    if (state != QLatin1String("fresh")) {
        if (state == QLatin1String("solved")) {
            for (const core::JudgedRow &row : core::exercisePages()[std::size_t(page - 2)].rows)
                clickBox(control<QCheckBox>(shown, QString::fromStdString(row.rightBox)));
        }
        clickButton(shown, "Button3");
    }
    const QImage picture = shown->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // Whole device pixels at every ratio tested, so that the room keeps the
    // label's place on the device grid.
    constexpr int room = 8;
    QImage roomy(picture.size() + QSize(2 * room, 2 * room) * ratio, QImage::Format_RGB32);
    roomy.setDevicePixelRatio(ratio);
    QStringList cut;
    for (TextLabel *label : shown->findChildren<TextLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisible())
            continue;
        roomy.fill(style::teal);
        QPainter painter(&roomy);
        painter.translate(label->pos() + QPoint(room, room));
        label->drawCaption(painter);
        painter.end();
        const QRect onPage = devicePixels(label->geometry(), ratio);
        const QRect withRoom = devicePixels(label->geometry().adjusted(0, 0, 2 * room, 2 * room), ratio);
        const InkExtent shownInk = inkIn(picture, onPage);
        const InkExtent wholeInk = inkIn(roomy, withRoom);
        if (shownInk != wholeInk) {
            cut << QStringLiteral("%1 \"%2\": %3 rows and %4 columns of ink, %5 and %6 with room")
                       .arg(label->objectName(), label->text())
                       .arg(shownInk.rows)
                       .arg(shownInk.columns)
                       .arg(wholeInk.rows)
                       .arg(wholeInk.columns);
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// "Název: Lanterno" and "Číslo: …" stand 24 pixels apart, like the lines
// above them, though only one of them has an accent on a capital.
void ShellTest::linesOfTheMainPageKeepTheirSpacing()
{
    const auto baseline = [](TextLabel *label) {
        const QImage image = label->grab().toImage();
        int y = image.height() - 1;
        while (y >= 0 && !rowHasInk(image, y))
            --y;
        return label->y() + (y + 1) / label->devicePixelRatioF();
    };
    const qreal name = baseline(control<TextLabel>(Form1, "Label6"));
    const qreal number = baseline(control<TextLabel>(Form1, "Label7"));
    QCOMPARE(number - name, 24.0);
}

void ShellTest::focusStandsOutOnEveryControl_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < int(allPages().size()); ++page)
        QTest::addRow("Form%d", page + 1) << page;
}

// The focus is seen from the page's first showing on, before any key, and
// on every control that Tab reaches, a box also when ticked: a closed mark
// around the control or its square or circle, at least 3:1 against what it
// replaces and against the colours beside it (the teal page, the control's
// face).
void ShellTest::focusStandsOutOnEveryControl()
{
    QFETCH(int, page);

    Page *shown = goTo(page);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    // The control and what lies round it, as the page shows it.
    const auto picture = [shown](QWidget *control) {
        return shown->grab(control->geometry().adjusted(-2, -2, 2, 2)).toImage();
    };
    const auto check = [&](const QString &state) {
        QWidget *control = shown->focusWidget();
        const QImage focused = picture(control);
        control->clearFocus();
        const QImage unfocused = picture(control);
        control->setFocus();
        const FocusMark mark = focusMark(focused, unfocused);
        const QString where = control->objectName() + state;
        // Big enough to go round at least the square of a box.
        const int smallest = int(9 * focused.devicePixelRatio());
        if (mark.bounds.width() < smallest || mark.bounds.height() < smallest)
            return QStringLiteral("%1: focus mark of %2 × %3 pixels")
                .arg(where)
                .arg(mark.bounds.width())
                .arg(mark.bounds.height());
        if (!mark.closed)
            return QStringLiteral("%1: the focus mark does not close round it").arg(where);
        if (mark.weakestContrastBeside < 3)
            return QStringLiteral("%1: focus mark %2:1 against a colour beside it")
                .arg(where)
                .arg(mark.weakestContrastBeside, 0, 'f', 2);
        return QString();
    };
    QStringList faults;
    QWidget *first = shown->focusWidget();
    QVERIFY(first);
    do {
        faults << check(QString());
        if (auto *box = qobject_cast<QCheckBox *>(shown->focusWidget())) {
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY(box->isChecked());
            faults << check(QStringLiteral(" ticked"));
            QTest::keyClick(box, Qt::Key_Space);
        }
        QTest::keyClick(shown->focusWidget(), Qt::Key_Tab);
    } while (shown->focusWidget() != first);
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void ShellTest::standInFontMatchesDesignWidths_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("designWidth");

    QTest::newRow("list instruction") << 1 << "Label2" << 313;
    QTest::newRow("list heading") << 1 << "Label1" << 121;
    QTest::newRow("value instruction, bold") << 2 << "Label2" << 569;
    QTest::newRow("step instruction, bold") << 2 << "Label13" << 242;
    QTest::newRow("result caption") << 2 << "Label30" << 201;
    QTest::newRow("given value") << 5 << "Label3" << 81;
    QTest::newRow("title") << 2 << "Label1" << 71;
}

void ShellTest::standInFontMatchesDesignWidths()
{
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(int, designWidth);

    auto *text = control<TextLabel>(allPages()[page], label);
    QCOMPARE(QFontInfo(text->font()).family(), QStringLiteral("FreeSans"));
    const double ratio = double(text->textWidth()) / designWidth;
    QVERIFY2(ratio > 0.9 && ratio < 1.1,
             qPrintable(QStringLiteral("%1 px for %2 px").arg(text->textWidth()).arg(designWidth)));
}

void ShellTest::listStatements()
{
    const QString memo4 = control<QPlainTextEdit>(Form2, "Memo4")->toPlainText();
    QCOMPARE(memo4.split('\n').size(), 3);
    QVERIFY(memo4.endsWith("neporouchá.\n"));
    // The no-break spaces survive in the document (plain text turns them into blanks).
    QVERIFY(control<QPlainTextEdit>(Form2, "Memo5")->document()->toRawText().contains(u"s\u00A0pravděpodobností"));
    QVERIFY(control<QPlainTextEdit>(Form2, "Memo6")->document()->toRawText().contains(u"s\u00A0intenzitou"));
    const QStringList memo2 = control<QPlainTextEdit>(Form2, "Memo2")->toPlainText().split('\n');
    QVERIFY(memo2[1].endsWith("byla větší než"));
    QCOMPARE(memo2[2], "0,96.  ");
    for (int i = 1; i <= 6; ++i) {
        auto *memo = control<QPlainTextEdit>(Form2, QStringLiteral("Memo%1").arg(i));
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 255, 0));
    }
}

// Tab into a statement box: the caret waits before its first letter, the
// text stays scrolled to its top, and undo cannot take the statement away.
void ShellTest::statementBoxIsEnteredAtItsBeginning()
{
    clickButton(Form1, "Button2");
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    auto *memo = control<QPlainTextEdit>(Form2, "Memo1");
    const QString statement = memo->toPlainText();
    QTest::keyClick(Form2->focusWidget(), Qt::Key_Tab);
    QCOMPARE(Form2->focusWidget(), memo);
    QCOMPARE(memo->textCursor().position(), 0);
    QCOMPARE(memo->verticalScrollBar()->value(), 0);

    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), statement);
    QTest::keyClicks(memo, "X");
    QCOMPARE(memo->toPlainText(), "X" + statement);
}

// The boxes have no scroll bars: every line of a statement must be in view.
void ShellTest::statementsFitTheirBoxes()
{
    for (Page *page : allPages()) {
        page->showPage();
        for (QPlainTextEdit *memo : page->findChildren<QPlainTextEdit *>()) {
            QTextBlock last = memo->document()->lastBlock();
            while (last.text().trimmed().isEmpty())
                last = last.previous();
            QTextCursor endOfText(last);
            endOfText.movePosition(QTextCursor::EndOfBlock);
            QVERIFY2(memo->cursorRect(endOfText).bottom() < memo->viewport()->height(),
                     qPrintable(page->objectName() + ' ' + memo->objectName()));
        }
    }
}

// A box filled before it is shown learns its text's length when it appears:
// a text longer than the box still scrolls to its end.
void ShellTest::longTextScrollsOnceShown()
{
    Memo memo(QStringLiteral("Memo1"), QStringList(40, QStringLiteral("řádek")), {0, 0, 200, 60}, 11, nullptr);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QVERIFY(memo.verticalScrollBar()->maximum() > 0);
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(memo.verticalScrollBar()->value() > 0);
}

// The process is readied as the program readies it, so that where no
// platform is named the pages draw their text as the program does.
int main(int argc, char *argv[])
{
    platform::prepareProcess();
    QApplication application(argc, argv);
    ShellTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shell.moc"
