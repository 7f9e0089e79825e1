/*
 * Drives the program's pages with a seeded random stream of clicks, ticks, key presses and page
 * changes, and checks after every event that exactly one page is visible and that each exercise
 * page's ticks, verdicts and results block agree. RandomStudent builds one WatchedPage per
 * exercise from the exercise table, and a slot on each check button flags the checks it sees. Each
 * act() must be followed by brokenInvariant(), because pageInvariant spots a launch by comparing
 * the page's visibility with the previous call and consumes the check flag. A failure reports the
 * seed, the event number and the last actions.
 */
#include "exercise_table.h"
#include "page_set_fixture.h"
#include "user_locale.h"
#include "widgets/decimal_separator.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QWindow>

#include <deque>
#include <utility>

using namespace fixture;

namespace {

// Enough to solve every exercise many times over in a few seconds.
constexpr int defaultEventCount = 20000;
// The same run every time, so that CI repeats itself; TARSILO_SOAK_SEED
// plays another.
constexpr quint32 defaultSeed = 20261216;
// record drops the oldest action beyond this many, so a failure report lists at most twelve.
constexpr std::size_t recentActionsKept = 12;

quint32 seedFromEnvironment()
{
    bool given = false;
    // A missing or non-numeric variable leaves `given` false and the default seed plays; "0" is
    // accepted as seed 0.
    const quint32 seed = qEnvironmentVariable("TARSILO_SOAK_SEED").toUInt(&given);
    return given ? seed : defaultSeed;
}

int eventCountFromEnvironment()
{
    bool given = false;
    // A given count of 0 or less runs no events, and the solved-per-exercise check below is then
    // skipped.
    const int count = qEnvironmentVariableIntValue("TARSILO_SOAK_EVENTS", &given);
    return given ? count : defaultEventCount;
}

// The five boxes of the row whose right box is `rightBox`.
std::array<QCheckBox *, 5> groupOf(Page *page, int rightBox)
{
    // Boxes are taken as numbered in rows of five from 1: right box 13 gives (13 - 1) / 5 * 5 + 1
    // = 11, so the group is boxes 11 to 15.
    const int first = (rightBox - 1) / 5 * 5 + 1;
    std::array<QCheckBox *, 5> group;
    for (int i = 0; i < 5; ++i)
        group[i] = box(page, first + i);
    return group;
}

// One exercise page as the soak watches it, with what it knows of the
// page's history: whether it has been checked since its last launch.
struct WatchedPage {
    Page *page;
    const Exercise *exercise;
    // Indexed by row like the exercise's rightBoxes; each verdict pair holds the right label, then
    // the wrong one.
    std::vector<std::array<QCheckBox *, 5>> groups;
    std::vector<std::pair<TextLabel *, TextLabel *>> verdicts;
    QList<QWidget *> results;
    QPushButton *checkButton;
    // Visibility seen at the previous invariant check, used to detect a launch.
    bool wasVisible = false;
    bool checkedSinceLaunch = false;
    bool checkedByLastEvent = false;
    // Checks after which the check button was hidden, counted by pageInvariant.
    int solvedCount = 0;
};

// Whether the control shows whenever its page does.
bool shown(QWidget *control)
{
    // Judged against the page rather than the screen, so the controls of a hidden page still count
    // as shown or hidden.
    return control->isVisibleTo(control->window());
}

QString visibility(bool shown)
{
    return shown ? QStringLiteral("shown") : QStringLiteral("hidden");
}

// A student who clicks, ticks, types Tab, Space and Enter and changes pages
// at random, but never ends the program.
class RandomStudent
{
public:
    explicit RandomStudent(quint32 seed);

    void act();
    // A description of the first invariant that does not hold, or nothing.
    QString brokenInvariant();
    QString recentActions() const;
    QList<int> solvedCounts() const;

private:
    Page *visiblePage() const;
    WatchedPage *watched(Page *page);

    void clickAt(Page *page, QPoint position, const QString &what);
    void click(QWidget *control);
    void clickRandomControl(Page *page);
    void clickRandomPoint(Page *page);
    void workTowardsSolution(WatchedPage &page);
    void pressKey(Page *page);
    void changePage(Page *page);
    void record(const QString &action);

    QString pageInvariant(WatchedPage &page);
    QString verdictInvariant(const WatchedPage &page) const;
    QString resultsInvariant(const WatchedPage &page) const;

    QRandomGenerator m_random;
    std::vector<WatchedPage> m_pages;
    QWidget *m_endButton;
    std::deque<QString> m_recent;
};

RandomStudent::RandomStudent(quint32 seed)
    : m_random(seed),
      m_endButton(control<QPushButton>(Form1, QStringLiteral("Button1")))
{
    for (int number = 1; number <= 6; ++number) {
        // The flags and count keep their defaults; the check button is filled in below.
        WatchedPage watchedPage{exercisePage(number), &exercise(number), {}, {}, {}, nullptr};
        Page *page = watchedPage.page;
        for (qsizetype row = 0; row < watchedPage.exercise->rightBoxes.size(); ++row) {
            watchedPage.groups.push_back(groupOf(page, watchedPage.exercise->rightBoxes[row]));
            const auto [right, wrong] = watchedPage.exercise->verdicts[row];
            watchedPage.verdicts.emplace_back(label(page, right), label(page, wrong));
        }
        watchedPage.results = resultsBlock(page, *watchedPage.exercise);
        watchedPage.checkButton = control<QPushButton>(page, QStringLiteral("Button3"));
        // The vector is complete before the next loop takes references to its elements, and it
        // never grows afterwards, so the captured `page` stays valid.
        m_pages.push_back(watchedPage);
    }
    for (WatchedPage &page : m_pages) {
        // The button is the context object, so the connection ends with it.
        QObject::connect(page.checkButton, &QPushButton::clicked, page.checkButton, [&page] {
            page.checkedSinceLaunch = true;
            page.checkedByLastEvent = true;
        });
    }
}

void RandomStudent::act()
{
    Page *page = visiblePage();
    WatchedPage *exercisePage = watched(page);
    // Odds per event: 30 in 100 a random control, 30 work towards a solution, 20 a key, 15 a
    // random point, 5 a page change. On a page that is not an exercise, rolls 30 to 59 fall
    // through to a key press.
    const quint32 roll = m_random.bounded(100);
    if (roll < 30)
        clickRandomControl(page);
    else if (roll < 60 && exercisePage)
        workTowardsSolution(*exercisePage);
    else if (roll < 80)
        pressKey(page);
    else if (roll < 95)
        clickRandomPoint(page);
    else
        changePage(page);
    // Deliver what the event posted: repaints, focus and activation.
    QCoreApplication::processEvents();
}

Page *RandomStudent::visiblePage() const
{
    for (Page *page : allPages()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

WatchedPage *RandomStudent::watched(Page *page)
{
    for (WatchedPage &candidate : m_pages) {
        if (candidate.page == page)
            return &candidate;
    }
    return nullptr;
}

// Through the window, as the platform delivers it: the control under the
// point gets the click, whichever that is.
void RandomStudent::clickAt(Page *page, QPoint position, const QString &what)
{
    record(QStringLiteral("click %1 on %2 at %3,%4").arg(what, page->objectName()).arg(position.x()).arg(position.y()));
    // The position is in the page's coordinates; the window's own hit-testing picks the widget
    // that receives it.
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, position);
}

void RandomStudent::click(QWidget *control)
{
    // Assumes every clicked control's window is a Page.
    auto *page = static_cast<Page *>(control->window());
    clickAt(page, control->mapTo(page, control->rect().center()), control->objectName());
}

void RandomStudent::clickRandomControl(Page *page)
{
    QList<QWidget *> candidates;
    // Only direct children that are visible, never the end button, which would end the program;
    // the list must not be empty.
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child != m_endButton)
            candidates << child;
    }
    click(candidates[m_random.bounded(int(candidates.size()))]);
}

void RandomStudent::clickRandomPoint(Page *page)
{
    QPoint point;
    do {
        // Drawn again until the point misses the end button on Form1.
        point = QPoint(m_random.bounded(page->width()), m_random.bounded(page->height()));
    } while (page == Form1 && m_endButton->geometry().contains(point));
    clickAt(page, point, QStringLiteral("a point"));
}

// Ticks the right box of a row that is not right yet, or checks when none
// is left; random clicks undo enough of it that wrong rows get checked too.
void RandomStudent::workTowardsSolution(WatchedPage &page)
{
    QList<QCheckBox *> unticked;
    for (int number : page.exercise->rightBoxes) {
        if (!box(page.page, number)->isChecked())
            unticked << box(page.page, number);
    }
    // With unticked right boxes left, three times in four one of them is ticked; otherwise the
    // check button is clicked, or a random control once the check button is hidden.
    if (!unticked.isEmpty() && m_random.bounded(4) != 0)
        click(unticked[m_random.bounded(int(unticked.size()))]);
    else if (page.checkButton->isVisible())
        click(page.checkButton);
    else
        clickRandomControl(page.page);
}

void RandomStudent::pressKey(Page *page)
{
    static constexpr std::array<std::pair<Qt::Key, const char *>, 3> keys{
        {{Qt::Key_Tab, "Tab"}, {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Enter"}}};
    // `key` and `name` are copies, so the override below leaves the table unchanged.
    auto [key, name] = keys[m_random.bounded(int(keys.size()))];
    // Space or Enter on "Konec" would end the program.
    if (page->focusWidget() == m_endButton) {
        key = Qt::Key_Tab;
        name = "Tab";
    }
    // Read after the redirect so that the record names the control that receives the key.
    QWidget *focused = page->focusWidget();
    record(QStringLiteral("%1 on %2 %3")
               .arg(QLatin1String(name), page->objectName(), focused ? focused->objectName() : QString()));
    QTest::keyClick(page->windowHandle(), key);
}

void RandomStudent::changePage(Page *page)
{
    if (page == Form1) {
        click(control<QPushButton>(page, QStringLiteral("Button2")));
    } else if (page == Form2) {
        // 1 to 7 inclusive: 1 to 6 pick a radio button, 7 returns to the main page.
        const int exercise = m_random.bounded(1, 8); // 7: back to the main page
        if (exercise == 7) {
            click(control<QPushButton>(page, QStringLiteral("Button1")));
            return;
        }
        click(control<QRadioButton>(page, QStringLiteral("RadioButton%1").arg(exercise)));
        click(control<QPushButton>(page, QStringLiteral("Button2")));
    } else if (m_random.bounded(3) == 0) {
        record(QStringLiteral("close %1 by its frame").arg(page->objectName()));
        page->close();
    } else {
        click(control<QPushButton>(page, m_random.bounded(2) ? "Button1" : "Button2"));
    }
}

void RandomStudent::record(const QString &action)
{
    m_recent.push_back(action);
    // Keeps the deque at most recentActionsKept long.
    if (m_recent.size() > recentActionsKept)
        m_recent.pop_front();
}

QString RandomStudent::recentActions() const
{
    QStringList lines(m_recent.begin(), m_recent.end());
    return lines.join(QLatin1Char('\n'));
}

QList<int> RandomStudent::solvedCounts() const
{
    QList<int> counts;
    for (const WatchedPage &page : m_pages)
        counts << page.solvedCount;
    return counts;
}

QString RandomStudent::brokenInvariant()
{
    const QStringList visible = visiblePages();
    if (visible.size() != 1)
        return QStringLiteral("visible pages: [%1]").arg(visible.join(QStringLiteral(", ")));
    for (WatchedPage &page : m_pages) {
        const QString broken = pageInvariant(page);
        if (!broken.isEmpty())
            return page.page->objectName() + QStringLiteral(": ") + broken;
    }
    return {};
}

QString RandomStudent::pageInvariant(WatchedPage &page)
{
    // A launch is a page that is visible now but was not at the previous check.
    const bool launched = page.page->isVisible() && !page.wasVisible;
    page.wasVisible = page.page->isVisible();
    // Consumed here so that a check counts only for the event that made it.
    const bool checked = std::exchange(page.checkedByLastEvent, false);
    // A new launch forgets earlier checks, so no verdicts are expected until the next one.
    if (launched)
        page.checkedSinceLaunch = false;

    for (const auto &group : page.groups) {
        const auto ticks = std::count_if(group.begin(), group.end(), [](QCheckBox *b) { return b->isChecked(); });
        // Any two ticks in a group of five fail, and a freshly launched page must have none at
        // all.
        if (ticks > 1)
            return QStringLiteral("%1 ticks in the group of %2").arg(ticks).arg(group[0]->objectName());
        if (launched && ticks > 0)
            return QStringLiteral("launched with a tick in the group of %1").arg(group[0]->objectName());
    }
    QString broken = verdictInvariant(page);
    if (broken.isEmpty())
        broken = resultsInvariant(page);
    // The tests below run only right after a check, and only when nothing is broken already.
    if (!broken.isEmpty() || !checked)
        return broken;
    // A hidden check button right after a check counts as one solve of this exercise.
    if (page.checkButton->isHidden())
        ++page.solvedCount;

    // Right after a check the verdicts are those of the ticks.
    for (std::size_t row = 0; row < page.verdicts.size(); ++row) {
        // The right box's place in its group: right box 13 gives (13 - 1) % 5 = 2, the third box
        // of group 11 to 15.
        const bool right = page.groups[row][(page.exercise->rightBoxes[row] - 1) % 5]->isChecked();
        if (shown(page.verdicts[row].first) != right)
            return QStringLiteral("row %1 judged against its ticks").arg(row + 1);
    }
    return {};
}

QString RandomStudent::verdictInvariant(const WatchedPage &page) const
{
    for (std::size_t row = 0; row < page.verdicts.size(); ++row) {
        const int verdicts = int(shown(page.verdicts[row].first)) + int(shown(page.verdicts[row].second));
        // Before any check since launch a row shows no verdict; after one, exactly one of right
        // and wrong.
        if (verdicts != (page.checkedSinceLaunch ? 1 : 0)) {
            return QStringLiteral("row %1 shows %2 verdicts%3")
                .arg(row + 1)
                .arg(verdicts)
                .arg(page.checkedSinceLaunch ? QStringLiteral(" after a check") : QString());
        }
    }
    return {};
}

QString RandomStudent::resultsInvariant(const WatchedPage &page) const
{
    // A page counts as solved while its check button is hidden; every results control must then
    // show, and none otherwise.
    const bool solved = page.checkButton->isHidden();
    for (QWidget *control : page.results) {
        if (shown(control) != solved)
            return QStringLiteral("%1 is %2 while the check button is %3")
                .arg(control->objectName(), visibility(shown(control)), visibility(!solved));
    }
    if (!solved)
        return {};
    // Each result label must read the text the exercise table gives for it.
    for (qsizetype i = 0; i < page.exercise->resultLabels.size(); ++i) {
        const QString text = control<TextLabel>(page.page, page.exercise->resultLabels[i])->text();
        if (text != page.exercise->resultTexts[i])
            return QStringLiteral("%1 reads \"%2\"").arg(page.exercise->resultLabels[i], text);
    }
    // Results may show only when every row's right verdict does.
    for (const auto &[right, wrong] : page.verdicts) {
        if (!shown(right))
            return QStringLiteral("results shown while %1 is wrong").arg(wrong->objectName());
    }
    return {};
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomStudentKeepsEveryPageConsistent();
};

// The offscreen platform cannot raise a window and says so at every page
// change; a long run would drown in that one warning.
QtMessageHandler testMessageHandler = nullptr;

void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Every other message goes on to the handler that was installed before.
    if (message != QLatin1String("This plugin does not support raise()"))
        testMessageHandler(type, context, message);
}

void SoakTest::initTestCase()
{
    testMessageHandler = qInstallMessageHandler(dropRaiseWarnings);
    // Stops the test at once if the locale cannot be put in force.
    QVERIFY(useLocale("cs_CZ.UTF-8"));
    DecimalSeparator::watch(*qApp);
}

void SoakTest::randomStudentKeepsEveryPageConsistent()
{
    const quint32 seed = seedFromEnvironment();
    const int events = eventCountFromEnvironment();
    // The line names the seed, so a failing run can be repeated with it.
    qInfo("seed %u, %d events; TARSILO_SOAK_SEED=%u repeats this run", seed, events, seed);

    createPageSet();
    startDrill();
    RandomStudent student(seed);
    for (int event = 1; event <= events; ++event) {
        student.act();
        const QString broken = student.brokenInvariant();
        if (!broken.isEmpty()) {
            const QString report = QStringLiteral("seed %1, event %2: %3\nlast actions:\n%4")
                                       .arg(seed)
                                       .arg(event)
                                       .arg(broken, student.recentActions());
            // Torn down first, because QFAIL returns from this function.
            destroyPageSet();
            QFAIL(qPrintable(report));
        }
    }
    const QList<int> solved = student.solvedCounts();
    destroyPageSet();
    qInfo() << "solved per exercise:" << solved;
    // A run this long that never reached a results block checked too little.
    if (events >= defaultEventCount)
        QVERIFY2(!solved.contains(0), "an exercise was never solved");
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
