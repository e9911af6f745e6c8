#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

namespace plat {
class Button;
}
class SpriteTimeChooser;

// The debug panel's time machine: the game catches up a chosen span as if the player had been
// away that long, and bank deposits and research move on with it.
class DlgDebugAddTime : public Dlg {
public:
    // The catch-up takes whole seconds up to the largest int of milliseconds.
    static constexpr double kDtickMax = 2'147'483'647;

    static std::shared_ptr<DlgDebugAddTime> show();
    DlgDebugAddTime();

    const std::shared_ptr<SpriteTimeChooser>& chooser() const { return _chooser; }
    const std::shared_ptr<plat::Button>& buttonOkay() const { return _buttonOkay; }
    const std::shared_ptr<plat::Button>& buttonSecond() const { return _buttonSecond; }
    std::string typeName() const override { return "DlgDebugAddTime"; }

private:
    // The span away, then the dialog closes; banks and research move only with fMoveDeposits.
    void runForward(double dtick, bool fMoveDeposits);

    std::shared_ptr<SpriteTimeChooser> _chooser;
    std::shared_ptr<plat::Button> _buttonOkay;
    std::shared_ptr<plat::Button> _buttonSecond;
};
