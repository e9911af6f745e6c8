#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

class Kstone;
class SpriteValueChange;
namespace plat {
class Button;
class DisplayObject;
}  // namespace plat

// The confirmed stone trade, counted out: the Gem stones falling and the stones rising once
// Okay is pressed, then the trade is made, a second after the count. It has no close button.
class DlgTradeStoneFinish : public Dlg {
public:
    static std::shared_ptr<DlgTradeStoneFinish> show(Kstone& kstone, int amount);
    DlgTradeStoneFinish(Kstone& kstone, int amount);

    const std::shared_ptr<SpriteValueChange>& row() const { return _row; }
    const std::shared_ptr<plat::Button>& buttonOkay() const { return _buttonOkay; }
    std::string typeName() const override { return "DlgTradeStoneFinish"; }

private:
    void onPicture();
    void onOkay();
    void onCounted();

    Kstone* _kstone;
    int _amount;
    std::shared_ptr<plat::DisplayObject> _dobGem;
    std::shared_ptr<plat::DisplayObject> _dobStone;
    std::shared_ptr<SpriteValueChange> _row;
    std::shared_ptr<plat::Button> _buttonOkay;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
