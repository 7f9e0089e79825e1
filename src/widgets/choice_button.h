#pragma once

#include <QCheckBox>
#include <QRadioButton>

// A check box or radio button that answers a click anywhere in its
// rectangle, as a native button does. Qt's own answer only on the
// indicator and the text, which leaves edge rows and columns of a small box
// dead.
template <typename Button>
class ChoiceButton : public Button
{
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

using ChoiceBox = ChoiceButton<QCheckBox>;
using ChoiceRadio = ChoiceButton<QRadioButton>;
