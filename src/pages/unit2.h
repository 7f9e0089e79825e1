#pragma once

#include "widgets/page.h"

#include <array>

class QRadioButton;

// The assignment list: the six problem statements, each with a radio button,
// and the launch of the chosen problem's exercise page.
class TForm2 : public Page
{
    Q_OBJECT

public:
    TForm2();

    void Button1Click();
    // Launches the exercise of the selected radio button: resets its page
    // and shows it. With none selected the list stays and nothing happens.
    void Button2Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::array<QRadioButton *, 6> m_radioButtons{};
};

extern TForm2 *Form2;
