#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

// The chooser between the two ways of resetting the game: the Progress Reset, bought with Reset
// Stones, and the Full Reset, which erases the whole game.
class DlgPrePreReset : public Dlg {
public:
    // Builds the chooser and shows it; without fClose it has no close button, so the player must
    // pick one of the two.
    static std::shared_ptr<DlgPrePreReset> open(bool fClose = true);
    explicit DlgPrePreReset(bool fClose = true);

    const std::shared_ptr<plat::Button>& buttonProgress() const { return _buttonProgress; }
    const std::shared_ptr<plat::Button>& buttonFull() const { return _buttonFull; }
    std::string typeName() const override { return "DlgPrePreReset"; }

private:
    void onProgress();
    void onFull();

    std::shared_ptr<plat::Button> _buttonProgress;
    std::shared_ptr<plat::Button> _buttonFull;
};
