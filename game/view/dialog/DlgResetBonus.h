#pragma once
#include <memory>
#include <string>

#include "data/daily/ResetBonusOffers.h"
#include "platform/ui/ToggleGroup.h"
#include "view/dialog/ChoiceTiles.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/PowerStoneHold.h"

namespace plat {
class Button;
}

// The chooser of a pending reset bonus. Choose spends the bonus and applies the pick at once, then
// shows it on the collect screen, whose OK only closes it.
class DlgResetBonus : public Dlg {
public:
    static std::shared_ptr<DlgResetBonus> show();
    DlgResetBonus();

    const ResetBonusOffers::RgAttrB& rgattrb() const { return _rgattrb; }
    const ChoiceTiles& choicetiles() const { return _choicetiles; }
    const std::shared_ptr<plat::Button>& buttonChoose() const { return _buttonChoose; }
    void close() override;
    std::string typeName() const override { return "DlgResetBonus"; }

private:
    void choose();

    ResetBonusOffers::RgAttrB _rgattrb;
    plat::ToggleGroup _togglegroup;
    ChoiceTiles _choicetiles;
    std::shared_ptr<plat::Button> _buttonChoose;
    PowerStoneHold _hold;
};
