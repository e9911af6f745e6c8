#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/dialog/DlgOkay.h"

namespace plat {
class Button;
}

// The developer's panel: buttons that change the game state at once, reachable only through the
// debug switches. The building routine and the skip flag serve real play as well.
class DlgCheat : public DlgOkay {
public:
    // While set, no dialog shows itself and no first stone brings its explanation: a batch of
    // changes runs without asking anything.
    static inline bool fSkipDlg = false;

    static std::shared_ptr<DlgCheat> show();
    DlgCheat();

    // The buttons in the order they were added; each keeps the panel open.
    const std::vector<std::shared_ptr<plat::Button>>& rgbutton() const { return _rgbutton; }
    std::string typeName() const override { return "DlgCheat"; }

protected:
    // Buttons stack downwards; one that would start below 70 % of the stage height starts a new
    // column to the right instead.
    void addButton(const std::string& label, std::function<void()> action);
    // The panel grows to hold every column, the Okay button under them; once more after a
    // panel of its own adds buttons.
    void fitColumns();

private:
    void addButtonsBase();

    std::vector<std::shared_ptr<plat::Button>> _rgbutton;
    double _yNext = 0;
    double _xColumn = 0;
};
