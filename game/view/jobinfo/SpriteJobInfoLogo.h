#pragma once
#include <memory>
#include <string>

#include "view/jobinfo/SpriteJobInfoBase.h"

class Kspecialevent;

namespace plat {
class Button;
class DisplayObject;
class Image;
class TextField;
}  // namespace plat

// The base game's home panel: the player's statistics, the news, the door into a running event
// (from level 7), early access to one that begins within the week, the winter gem sale and,
// for veterans, the new new game plus, over the home buttons of its base.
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
    // None unless an event begins within the week and its early access is not bought yet.
    const std::shared_ptr<plat::Button>& buttonEarlyAccess() const { return _buttonEarlyAccess; }
    // None outside the Winter period.
    const std::shared_ptr<plat::Button>& buttonWinterSale() const { return _buttonWinterSale; }
    std::string typeName() const override { return "SpriteJobInfoLogo"; }

    // The Go button comes a moment after the panel, once the event's picture may be there.
    static constexpr double secondsGoDelay = 0.5;

protected:
    void dispose() override;

private:
    void buildOptions();
    void buildButtonGo();
    void buildSoonEvent();
    // The price and the countdown to the window's begin; the home screen again once it begins.
    void updateSoonEvent();
    void onEarlyAccessHit();
    void buildButtonWinterSale();
    void makeNewGameButton();
    void onGoHit();
    void onNewsHit();
    // The y of the base's Register row; the panel's own buttons stack above it.
    double yRegister(double dyButton) const;

    std::shared_ptr<plat::Button> _buttonStats, _buttonNews, _buttonGo, _buttonNewNew, _buttonEarlyAccess, _buttonWinterSale;
    std::shared_ptr<plat::TextField> _labelSoon;
    // The reward picture of the event offered early, once loaded.
    std::shared_ptr<plat::Image> _pictureSoon;
    Kspecialevent* _eventSoon = nullptr;
    int _priceEarlyAccess = -1;
    std::shared_ptr<plat::DisplayObject> _badgeNews;
};
