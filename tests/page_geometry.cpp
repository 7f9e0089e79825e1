// Writes where the real pages stand and where their buttons and boxes lie,
// as JSON, for the tests that click the real program from outside it or
// move through it by keyboard: the page set is made as the program makes
// it, and each page reports its place and client size, each control its
// rectangle in the page's client area, and the page's tab order:
//
//   {"Form1": {"place": [175, 144], "size": [688, 453],
//              "controls": {"Button1": [264, 232, 137, 57], ...},
//              "tabOrder": ["Button1", "Button2"]}, ...}
//
// Usage: page_geometry [FILE] (without FILE, to the standard output).

#include "app/page_set.h"
#include "json_file.h"
#include "pages/unit1.h"
#include "pages/unit2.h"
#include "pages/unit3.h"
#include "pages/unit4.h"
#include "pages/unit5.h"
#include "pages/unit6.h"
#include "pages/unit7.h"
#include "pages/unit8.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <array>

namespace {

QJsonArray rectangle(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// What a click reaches: buttons, check boxes and radio buttons, by name.
QJsonObject controls(const QWidget *page)
{
    QJsonObject found;
    for (const QAbstractButton *control : page->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        found.insert(control->objectName(), rectangle(control->geometry()));
    return found;
}

QJsonArray tabOrder(const Page *page)
{
    QJsonArray order;
    for (const std::string &control : page->description().tabOrder)
        order.append(QString::fromStdString(control));
    return order;
}

QJsonObject geometry(const Page *page)
{
    return {{QStringLiteral("place"), QJsonArray{page->x(), page->y()}},
            {QStringLiteral("size"), QJsonArray{page->width(), page->height()}},
            {QStringLiteral("controls"), controls(page)},
            {QStringLiteral("tabOrder"), tabOrder(page)}};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    createPageSet();
    QJsonObject pages;
    for (const Page *page : std::array<const Page *, 8>{Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8})
        pages.insert(page->objectName(), geometry(page));
    destroyPageSet();
    return fixture::writeJson(QJsonDocument(pages), argc > 1 ? argv[1] : nullptr, "page_geometry");
}
