#pragma once
#include <memory>
#include <string>

#include "data/stones/StoneForge.h"
#include "view/dialog/Dlg.h"

class Kstone;
class SpriteNumberFlipper;
namespace plat {
class Button;
class TextField;
}  // namespace plat

// The stone forge: how many stones of a kind to make from Gem stones, at the kind's price, at
// most what the Gem stones pay for (and never more than 999), with the cost following the
// chooser. Forge asks to confirm; Yes hands over to the finish dialog, which trades. Without a
// kind it forges bonus level-ups instead (DlgTradeLevelup).
class DlgTradeStone : public Dlg {
public:
    static std::shared_ptr<DlgTradeStone> show(Kstone& kstone);
    explicit DlgTradeStone(Kstone* kstone);

    int price() const;
    int cMax() const { return _cMax; }
    int amountChosen() const;
    const std::shared_ptr<SpriteNumberFlipper>& flipper() const { return _flipper; }
    const std::shared_ptr<plat::TextField>& labelCost() const { return _labelCost; }
    const std::shared_ptr<plat::Button>& buttonForge() const { return _buttonForge; }
    std::string typeName() const override { return "DlgTradeStone"; }

    // What the dialogs say when the Gem stones are gone by the time the trade is made.
    static constexpr const char* stGemsGone = StoneForge::stGemsGone;

private:
    std::string question(int amount) const;
    // Yes hands a stone trade to its finish dialog and trades level-ups at once.
    void onForge();

    Kstone* _kstone;
    int _cMax;
    std::shared_ptr<SpriteNumberFlipper> _flipper;
    std::shared_ptr<plat::TextField> _labelCost;
    std::shared_ptr<plat::Button> _buttonForge;
    // Pictures that arrive after the dialog has gone are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
