#pragma once
#include <memory>

#include "view/dialog/DlgCheat.h"

class SpecialDataHalloween;

// The developer's panel of the Halloween event: the base panel's buttons, then the event's own,
// each changing the event's state at once. Opened by the event HUD's Cheat button, which only the
// debug switches show.
class DlgCheatHalloween : public DlgCheat {
public:
    static std::shared_ptr<DlgCheatHalloween> show(SpecialDataHalloween& specialdata);
    explicit DlgCheatHalloween(SpecialDataHalloween& specialdata);

    std::string typeName() const override { return "DlgCheatHalloween"; }

    // The draws "Test Odds" makes: a month of seconds.
    static constexpr int cDrawOdds = 2'629'746;
    // How many of cDrawOdds draws of the shared stream fall strictly between 0.1 and 0.10001,
    // counted from 1.
    static int countOddsHits();

private:
    void addButtonsMonsters(SpecialDataHalloween& specialdata);
    void addButtonsPlayer(SpecialDataHalloween& specialdata);
};
