#pragma once
#include <memory>
#include <string>

#include "view/topbar/SpriteProgbar.h"

namespace plat {
class TextField;
}  // namespace plat
class TimeLeft;

// The gem bar of the underground edition: a countdown of the full gem period that grants one gem
// stone each time it runs out and starts again. The player's dtickGem keeps the time left, so a
// restart goes on from the last save. Lengths are written for the largest pictures and divided by
// the asset scale.
class SpriteGembar : public SpriteProgbar {
public:
    // A player who has had a gem stone sees the bar at once, from the saved time left; otherwise
    // it stays hidden.
    SpriteGembar(AssetStore& assetman, const std::shared_ptr<plat::DisplayObject>& imageGem);
    ~SpriteGembar() override;

    // Makes the bar visible and starts its countdown with dtickGem ms left; not a number or 0
    // means the full period.
    void show(double dtickGem);

    const TimeLeft* timeleft() const { return _timeleft.get(); }
    const std::shared_ptr<plat::TextField>& labelTime() const { return _labelTime; }
    std::string typeName() const override { return "SpriteGembar"; }

private:
    void onSecond();
    void onFinish();
    void writeLabel();

    std::unique_ptr<TimeLeft> _timeleft;
    std::shared_ptr<plat::TextField> _labelTime;
};
