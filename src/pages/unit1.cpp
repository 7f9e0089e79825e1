#include "pages/unit1.h"

#include "pages/unit2.h"
#include "pictures/picture_control.h"
#include "widgets/navigation.h"
#include "widgets/style.h"
#include "widgets/text_label.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

TForm1 *Form1 = nullptr;

namespace {

struct LabelLine {
    const char *name;
    QPoint topLeft;
    int height;
    const char *caption;
    int pixelSize;
    QColor colour;
};

} // namespace

TForm1::TForm1()
    : Page({"Form1", 175, 144, 696, 480})
{
    setAccessibleName(QStringLiteral("Hlavní stránka"));
    const QColor highlightedText = QApplication::palette().color(QPalette::HighlightedText);
    const LabelLine labels[] = {
        {"Label1", {120, 40}, 37, "Tarsilo -  příklady", 32, style::yellow},
        {"Label3", {224, 112}, 24, "Kapitola bezporuchovost", 19, style::white},
        {"Label4", {256, 312}, 16, "Určeno pro projekt", 15, style::white},
        {"Label5", {256, 336}, 16, "Operační program Dubrenka", 15, style::white},
        {"Label6", {256, 360}, 16, "Název: Lanterno", 15, style::white},
        {"Label7", {256, 384}, 16, "Číslo:\tRK-5541-TM", 15, style::white},
        {"Label2", {248, 432}, 13, "Systém Valmora, verze 1.0, 2009", 11, highlightedText},
    };
    for (const LabelLine &line : labels) {
        new TextLabel(QString::fromLatin1(line.name), QString::fromUtf8(line.caption), line.topLeft,
                      line.height, style::font(line.pixelSize), line.colour, this);
    }
    // Read aloud, the hyphen of the title and the tab of the number would be
    // spoken as characters.
    findChild<TextLabel *>(QStringLiteral("Label1"))->setAccessibleName(QStringLiteral("Tarsilo, příklady"));
    findChild<TextLabel *>(QStringLiteral("Label7"))->setAccessibleName(QStringLiteral("Číslo: RK-5541-TM"));

    auto *logo = new PictureControl(QStringLiteral("PicFunderLogo"), this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(56, 312, 177, 81);

    QPushButton *exercises = addButton("Button2", QStringLiteral("Příklady k procvičení"), {264, 152, 137, 65});
    QPushButton *end = addButton("Button1", QStringLiteral("Konec"), {264, 232, 137, 57});
    connect(exercises, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(end, &QPushButton::clicked, this, &TForm1::Button1Click);
    setTabChain({end, exercises});
}

void TForm1::Button1Click()
{
    close();
}

void TForm1::Button2Click()
{
    navigation::changePage(this, Form2);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (navigation::isAlreadyLeft(this)) {
        event->ignore();
        return;
    }
    event->accept();
    navigation::endProgram();
}
