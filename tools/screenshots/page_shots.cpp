// Writes a PNG of every page as a student meets it: the main page, the
// list, and each exercise page fresh, checked with nothing ticked, and
// solved. The pages are driven through their own buttons and boxes.
//
// Usage: page_shots [FOLDER]

#include "app/page_set.h"
#include "core/page_set.h"
#include "pages/unit1.h"
#include "pages/unit2.h"
#include "widgets/decimal_separator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTextStream>

namespace {

QWidget *shownPage()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Page *>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

// The page's design, without the focus, which has tests of its own and
// which the web edition's pictures leave out too.
QImage pictureWithoutFocus(QWidget *page)
{
    QWidget *focused = page->focusWidget();
    if (focused)
        focused->clearFocus();
    const QImage picture = page->grab().toImage();
    if (focused)
        focused->setFocus();
    return picture;
}

bool save(const QDir &folder, const QString &name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = pictureWithoutFocus(shownPage()).save(path);
    QTextStream(saved ? stdout : stderr) << (saved ? "" : "could not write ") << path << '\n';
    return saved;
}

void click(const std::string &control)
{
    shownPage()->findChild<QAbstractButton *>(QString::fromStdString(control))->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    DecimalSeparator::watch(application);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    folder.mkpath(QStringLiteral("."));
    createPageSet();
    startDrill();
    bool allSaved = save(folder, QStringLiteral("Form1"));
    click("Button2");
    allSaved &= save(folder, QStringLiteral("Form2"));
    for (int number = 1; number <= core::exerciseCount; ++number) {
        const core::ExercisePage &exercise = core::exercisePages()[std::size_t(number - 1)];
        const QString name = QString::fromStdString(exercise.page.name);
        click("RadioButton" + std::to_string(number));
        click("Button2");
        allSaved &= save(folder, name);
        click("Button3");
        allSaved &= save(folder, name + QStringLiteral("-wrong"));
        for (const core::JudgedRow &row : exercise.rows)
            click(row.rightBox);
        click("Button3");
        allSaved &= save(folder, name + QStringLiteral("-solved"));
        click("Button2");
    }
    destroyPageSet();
    return allSaved ? 0 : 1;
}
