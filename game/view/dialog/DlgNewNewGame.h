#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

// The new new game plus: the game erased for a fresh run, with the new-game-plus count, the
// leaderboard scores, the gems and the artifacts carried over, and the next gem artifact granted.
class DlgNewNewGame : public Dlg {
public:
    // dobRemove: the home panel's button that opened it, taken away once the reset has run.
    static std::shared_ptr<DlgNewNewGame> show(const std::shared_ptr<plat::DisplayObject>& dobRemove);
    explicit DlgNewNewGame(const std::shared_ptr<plat::DisplayObject>& dobRemove);

    const std::shared_ptr<plat::Button>& buttonDoIt() const { return _buttonDoIt; }
    std::string typeName() const override { return "DlgNewNewGame"; }

private:
    void onDoIt();

    std::weak_ptr<plat::DisplayObject> _dobRemove;
    std::shared_ptr<plat::Button> _buttonDoIt;
};
