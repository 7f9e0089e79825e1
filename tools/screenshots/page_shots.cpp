#include "app/page_set.h"
#include "engine/exercise_page.h"
#include "pages/unit1.h"
#include "pages/unit2.h"
#include "pages/unit3.h"
#include "pages/unit4.h"
#include "pages/unit5.h"
#include "pages/unit6.h"
#include "pages/unit7.h"
#include "pages/unit8.h"
#include "widgets/decimal_separator.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTextStream>

namespace {

bool save(QWidget *page, const QDir &folder, const QString &name)
{
    page->show();
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = page->grab().save(path);
    page->hide();
    QTextStream(saved ? stdout : stderr) << (saved ? "" : "could not write ") << path << '\n';
    return saved;
}

void tickRightBoxes(ExercisePage *page)
{
    const ExerciseDefinition &definition = page->definition();
    QList<int> right;
    for (const ValueRow &row : definition.valueRows)
        right << row.rightBox;
    for (const StepRow &row : definition.stepRows)
        right << row.rightBox;
    for (int number : right)
        page->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(number))->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    DecimalSeparator::watch(application);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    folder.mkpath(QStringLiteral("."));
    createPageSet();
    bool allSaved = save(Form1, folder, QStringLiteral("Form1"));
    allSaved &= save(Form2, folder, QStringLiteral("Form2"));
    const std::array<ExercisePage *, 6> exercises{Form3, Form4, Form5, Form6, Form7, Form8};
    for (ExercisePage *page : exercises) {
        page->reset();
        tickRightBoxes(page);
        page->Button3Click();
        allSaved &= save(page, folder, page->objectName() + QStringLiteral("-solved"));
    }
    destroyPageSet();
    return allSaved ? 0 : 1;
}
