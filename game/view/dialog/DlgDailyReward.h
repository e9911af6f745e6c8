#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/dialog/Dlg.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/PowerStoneHold.h"

class DailyReward;
class SpriteSelector;
namespace plat {
class Button;
}

// Today's choice for a daily stone: collect the rewards of its level, or power it up one level for
// tomorrow. The rewards are granted only when the collect screen calls back, and only for a stone
// the player still holds and that is still offered today, so a second screen cannot pay twice.
class DlgDailyReward : public Dlg {
public:
    // Opens only for a stone the player holds that is offered today; otherwise none.
    static std::shared_ptr<DlgDailyReward> show(DailyReward& dailyreward);

    explicit DlgDailyReward(DailyReward& dailyreward);

    const std::shared_ptr<plat::Button>& buttonCollect() const { return _buttonCollect; }
    // None for a stone at the top level.
    const std::shared_ptr<plat::Button>& buttonPowerUp() const { return _buttonPowerUp; }
    // The rewards of today's level and of the next one (none at the top level), in table order.
    // They only show: none can be selected.
    const std::vector<std::shared_ptr<SpriteSelector>>& tilesNow() const { return _tilesNow; }
    const std::vector<std::shared_ptr<SpriteSelector>>& tilesNext() const { return _tilesNext; }
    static constexpr double alphaNext = 0.5;
    void close() override;
    std::string typeName() const override { return "DlgDailyReward"; }

private:
    // The level's caption, stone and reward tiles; the next level's are shaded.
    std::vector<std::shared_ptr<SpriteSelector>> addBlock(int level, const std::string& stCaption, bool fNext);
    void collect();
    void powerUp();

    DailyReward& _dailyreward;
    std::shared_ptr<plat::Button> _buttonCollect;
    std::shared_ptr<plat::Button> _buttonPowerUp;
    std::vector<std::shared_ptr<SpriteSelector>> _tilesNow;
    std::vector<std::shared_ptr<SpriteSelector>> _tilesNext;
    PowerStoneHold _hold;
};

// The stone after a power-up: the old level's picture turns into the new one's.
class DlgDailyRewardPowerup : public Dlg {
public:
    DlgDailyRewardPowerup(int levelPrev, int levelNew);
    void close() override;
    std::string typeName() const override { return "DlgDailyRewardPowerup"; }

private:
    PowerStoneHold _hold;
};

// The first word on the permanent daily stone. Its content fades in piece by piece, the button
// last, so the player has read the lines before the dialog can be dismissed.
class DlgDailyRewardTutorial : public DlgOkay {
public:
    static constexpr double secondsStep = 0.5;
    static constexpr double secondsFade = 1;

    static std::shared_ptr<DlgDailyRewardTutorial> show();
    DlgDailyRewardTutorial();
    std::string typeName() const override { return "DlgDailyRewardTutorial"; }
};
