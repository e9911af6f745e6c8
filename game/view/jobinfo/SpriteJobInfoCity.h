#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/jobinfo/SpriteJobInfo.h"

class City;
class SpriteCityValues;

namespace plat {
class Button;
class TextField;
}  // namespace plat

// The panel over a found city: a card with the city's kind, its distance and its prices, "Trade"
// while the city has a deal, and "Plunder" once the player may plunder cities. When the city's
// prices are re-rolled the card cross-fades them, entry by entry. A plunder the player agreed to
// is the city's "complete", which its screen carries out; the panel only fades away.
class SpriteJobInfoCity : public SpriteJobInfo {
public:
    SpriteJobInfoCity(std::shared_ptr<ScreenContext> context, City& city, double dyBottom);

    // None once the city has been plundered.
    City* city() const { return _city; }
    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    const std::shared_ptr<plat::TextField>& labelDistance() const { return _labelDistance; }
    // The prices shown now; while a cross-fade runs, the new ones.
    const std::shared_ptr<SpriteCityValues>& spriteValues() const { return _spriteValues; }
    const std::shared_ptr<plat::Button>& buttonTrade() const { return _buttonTrade; }
    // The deal at a glance below Trade; none while the city has no deal.
    const std::shared_ptr<plat::Sprite>& spriteTrade() const { return _spriteTrade; }
    // None while the player may not plunder.
    const std::shared_ptr<plat::Button>& buttonPlunder() const { return _buttonPlunder; }
    // The panel stops following the city when it goes.
    void dispose() override;
    std::string typeName() const override { return "SpriteJobInfoCity"; }

    static constexpr double secondsDealFade = 1;
    static constexpr const char* stPlunderQuestion =
        "Are you sure you want to plunder this City?  It will be removed from your list and be traded for a "
        "shiny Gem Stone.";

private:
    std::shared_ptr<SpriteCityValues> makeValues() const;
    void onTrade();
    void onPlunder();
    void plunder();
    void onChange();
    // The deal's picture for the city's deal of now; the one before fades away.
    void showSpriteTrade(bool fAnimate);

    City* _city;
    std::shared_ptr<plat::Sprite> _card;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelDistance;
    std::shared_ptr<SpriteCityValues> _spriteValues;
    std::shared_ptr<plat::Button> _buttonTrade;
    std::shared_ptr<plat::Button> _buttonPlunder;
    std::shared_ptr<plat::Sprite> _spriteTrade;
    plat::ScopedListener _subChange;
};
