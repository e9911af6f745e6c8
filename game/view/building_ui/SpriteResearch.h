#pragma once
#include <memory>
#include <string>

#include "helpers/TimeLeft.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class BuildPhaseResearch;
class DlgAttrbSpecial;
namespace plat {
class Image;
class TextField;
}  // namespace plat

// The running research of a Library: what it will bring and a countdown to its end by game time,
// set again whenever time stones move the research. A research that has ended is not shown: the
// panel takes itself away and the reward is handed over in its dialog, at once or, listening, the
// moment the research ends. Lengths are written for the largest pictures and divided by the asset
// scale.
class SpriteResearch : public plat::Sprite {
public:
    // dxWidthTime -1: the countdown is 0.6 of the panel's width.
    explicit SpriteResearch(BuildPhaseResearch& level, bool fAddBg = true, bool fAddListener = true,
                            double dxWidthTime = -1);
    ~SpriteResearch() override;

    // Stops following the research.
    void dispose() override;

    BuildPhaseResearch& level() const { return *_level; }
    // Null once the reward was handed over.
    const std::shared_ptr<plat::TextField>& labelTime() const { return _labelTime; }
    const std::shared_ptr<plat::TextField>& labelReward() const { return _labelReward; }
    const TimeLeft& timeleft() const { return _timeleft; }
    // The dialog of the reward handed over; null before.
    const std::shared_ptr<DlgAttrbSpecial>& dlgReward() const { return _dlgReward; }
    std::string typeName() const override { return "SpriteResearch"; }

private:
    double dtickLeft() const;
    void showTime();
    void handOver();

    BuildPhaseResearch* _level;
    double _dxWidthTime;
    double _width = 0;
    std::shared_ptr<plat::Image> _background;
    std::shared_ptr<plat::TextField> _labelTitle, _labelReward, _labelTimeTitle, _labelTime;
    TimeLeft _timeleft;
    std::shared_ptr<DlgAttrbSpecial> _dlgReward;
    plat::ScopedListener _listenComplete, _listenChange, _listenCountdown, _listenAdded;
};
