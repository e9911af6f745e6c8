#pragma once
#include <memory>
#include <string>

#include "view/jobinfo/SpriteJobInfoBase.h"

namespace plat {
class Button;
class DisplayObject;
}  // namespace plat

// The base game's home panel: the player's statistics, the news, the door into a running event
// (from level 7) and, for veterans, the new new game plus, over the home buttons of its base.
// While the first-game tutorial runs the panel is hidden and takes no taps.
class SpriteJobInfoLogo : public SpriteJobInfoBase {
public:
    SpriteJobInfoLogo(std::shared_ptr<ScreenContext> context, double dyBottom);

    const std::shared_ptr<plat::Button>& buttonStats() const { return _buttonStats; }
    const std::shared_ptr<plat::Button>& buttonNews() const { return _buttonNews; }
    // None while the player has opened the news.
    const std::shared_ptr<plat::DisplayObject>& badgeNews() const { return _badgeNews; }
    // None unless an event is eligible and the tutorial is off, and before the short wait.
    const std::shared_ptr<plat::Button>& buttonGo() const { return _buttonGo; }
    // None unless the new new game plus is offered.
    const std::shared_ptr<plat::Button>& buttonNewNew() const { return _buttonNewNew; }
    std::string typeName() const override { return "SpriteJobInfoLogo"; }

    static constexpr int levelEvent = 7;
    // The Go button comes a moment after the panel, once the event's picture may be there.
    static constexpr double secondsGoDelay = 0.5;

protected:
    void dispose() override;

private:
    void buildOptions();
    void buildButtonGo();
    void makeNewGameButton();
    void onGoHit();
    void onNewsHit();
    // The y of the base's Register row; the panel's own buttons stack above it.
    double yRegister(double dyButton) const;

    std::shared_ptr<plat::Button> _buttonStats, _buttonNews, _buttonGo, _buttonNewNew;
    std::shared_ptr<plat::DisplayObject> _badgeNews;
};
