#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/jobinfo/SpriteJobInfo.h"

class Kmonster;
class Kresource;
class SpecialDataHalloween;
class SpriteFillbar;
class SpriteWorkerRotator;
class WorkerTypeHalloween;

namespace plat {
class CheckBox;
class DisplayObject;
class Quad;
class TextField;
}  // namespace plat

// The job panel over a monster's fight screen: the monster's name, its main and rare resource
// with their amounts, a hit-point bar for a monster with hit points, and a check box per fighter
// that sends the fighter against this monster or calls it back through the fighter command. A
// refused box goes back to unticked; each box rests for a second after a change. It follows the
// monster, its resources and the player only while shown. A boss's panel brings the boss back
// when it falls, refilling the bar and then putting its own fighter back on; after the last fall
// the bar empties and the boss's closing words follow.
class SpriteJobInfoMonster : public SpriteJobInfo {
public:
    static constexpr double secondsBoxRest = 1;
    static constexpr double secondsRefillWait = 2.1, secondsRefill = 1.5, secondsClosing = 5;
    static constexpr std::uint32_t colorBar = 0x719868;
    static constexpr std::uint32_t colorBarBacking = 0x8A0707;
    static constexpr const char* stCthulhuRefusal =
        "\"I can't fight this guy, I'll go insane!\nStack Click Bonuses, Upgrade more, and use Candy!\"";

    // dyBottom is the HUD's and not used: the fighter column stands on the auto-click button.
    SpriteJobInfoMonster(std::shared_ptr<ScreenContext> context, Kmonster& kmonster, SpecialDataHalloween& data,
                         double dyBottom, std::shared_ptr<plat::DisplayObject> buttonAutoClick,
                         std::shared_ptr<SpriteWorkerRotator> workerRotator);

    Kmonster& kmonster() const { return _kmonster; }
    const std::shared_ptr<plat::TextField>& labelTitle() const { return _labelTitle; }
    // The amount of each resource row, main first.
    const std::vector<std::shared_ptr<plat::TextField>>& rglabelValue() const { return _rglabelValue; }
    // None for a monster without hit points.
    const std::shared_ptr<SpriteFillbar>& bar() const { return _bar; }
    // One per fighter of the player, in the roster's order.
    const std::vector<std::shared_ptr<plat::CheckBox>>& rgcheckbox() const { return _rgcheckbox; }
    const std::shared_ptr<plat::Sprite>& columnFighters() const { return _columnFighters; }
    std::string typeName() const override { return "SpriteJobInfoMonster"; }

private:
    double addResourceRow(Kresource& kresource, double y);
    void buildBar(double y);
    void buildFighterColumn();
    std::shared_ptr<plat::Sprite> makeFighterRow(WorkerTypeHalloween& fighter);
    void onBox(WorkerTypeHalloween& fighter, plat::CheckBox& box, const plat::DisplayObject& picture);
    void onFightersChange();
    void followHp();
    void regen();
    void showClosing();
    // Runs the call secondsDelay later while the panel is still shown.
    void delayCall(double secondsDelay, std::function<void(SpriteJobInfoMonster&)> call);

    Kmonster& _kmonster;
    SpecialDataHalloween& _data;
    std::shared_ptr<plat::DisplayObject> _buttonAutoClick;
    std::shared_ptr<SpriteWorkerRotator> _workerRotator;
    std::shared_ptr<plat::TextField> _labelTitle;
    std::vector<std::shared_ptr<plat::TextField>> _rglabelValue;
    std::shared_ptr<plat::Quad> _barBacking;
    std::shared_ptr<SpriteFillbar> _bar;
    plat::ScopedListener _subHp;
    // Expires with the panel: a delayed call made by it runs only while it lives.
    std::shared_ptr<int> _alive = std::make_shared<int>();
    std::shared_ptr<plat::Sprite> _columnFighters;
    std::vector<std::shared_ptr<plat::CheckBox>> _rgcheckbox;
    std::vector<WorkerTypeHalloween*> _rgfighter;
    // Set while the panel itself moves a box, so the change is not taken for the player's.
    bool _fSettingBox = false;
};
