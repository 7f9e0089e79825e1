#pragma once

#include "core/drill.h"
#include "core/page.h"

#include <QWidget>

class QAbstractButton;

// A top-level page of the program, made of the widgets that its description
// lists: teal, with controls at fixed positions. It hands on what the
// student does on it and carries out the drill's changes to it. Enter and
// Space push the focused button; at the page's first showing the focus is
// on the first control of its tab order.
class Page : public QWidget
{
    Q_OBJECT

public:
    explicit Page(const core::PageDescription &description);

    const core::PageDescription &description() const { return m_description; }

    // Shows the page in front of the program's other windows, active.
    void showPage();

    // Carries out one change of the drill to this page or one of its
    // controls.
    void carryOut(const core::Change &change);

signals:
    void pressed(const QString &button);
    void ticked(const QString &control, bool ticked);
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *addControl(const core::Control &control);
    QAbstractButton *addChoice(const core::Control &control);
    QWidget *child(const std::string &name) const;
    void setTabChain(const std::vector<std::string> &order);
    void setCaption(const core::Control &control, const core::Change &change);

    const core::PageDescription &m_description;
    QWidget *m_firstInTabOrder = nullptr;
    bool m_shownBefore = false;
    // While the drill's own changes are carried out: ticks they make are
    // not the student's.
    bool m_carryingOut = false;
};
