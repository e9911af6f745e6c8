#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Color.h"
#include "platform/display/Geometry.h"
#include "view/special/halloween/ClickModifierView.h"

class AssetStore;
class ClickModifierRex;
class SpriteBackgroundMonster;
class SpriteFillbar;
class SpriteMeteor;

namespace plat {
class Button;
class Sprite;
class TextField;
class Tween;
}  // namespace plat

// The meteor on the T-Rex's fight screen: at the screen's left edge, its bottom at half the
// screen's height, the multiplier a landing would give ("5x"), a bar of the power ("0 / 10 Power")
// and the "Summon Meteor" button. The button sends a meteor (SpriteMeteor) from a random spot
// above the screen in a straight line to the screen's middle; on arrival the modifier lands it
// through the screen's own tap. The rock pictures are fetched once a run; until they are in, no
// controls show, though the power grows. Destroyed while a meteor falls, it takes the meteor away
// without a landing.
class ClickModifierRexView : public ClickModifierView {
public:
    // Layout units at asset scale 1.
    static constexpr double dyGap = 12;
    static constexpr double dyBar = 80;
    static constexpr double sizeLabel = 90;
    static constexpr plat::Color colorBar = 0x92825A;
    static constexpr double secondsFall = 2.5;
    static constexpr const char* stButton = "Summon Meteor";
    static constexpr const char* stPower = " Power";
    // The rock pictures, under these names, in the event's "ui_rex" folder.
    static constexpr const char* rgstPicture[] = {"asteroid1", "asteroid2"};

    // Fills the store with the rock pictures and calls back once they are in (tests); none: they
    // come through the picture loader.
    static inline std::function<void(AssetStore&, std::function<void()>)> picturesSource;
    // Forgets the pictures of the run, for a test to fetch them again.
    static void forgetPictures();

    ClickModifierRexView(ClickModifierRex& clickmod, const ClickModifierScene& scene);
    ~ClickModifierRexView() override;

    // The screen must be the T-Rex's fight screen, whose tap the landing makes.
    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return !_screen.expired(); }

    // Each is null until the pictures are in.
    const std::shared_ptr<plat::Sprite>& groupControls() const { return _groupControls; }
    const std::shared_ptr<plat::Button>& buttonSummon() const { return _buttonSummon; }
    const std::shared_ptr<SpriteFillbar>& barPower() const { return _barPower; }
    // White over the bar: "0 / 10 Power".
    const std::shared_ptr<plat::TextField>& labelPower() const { return _labelPower; }
    const std::shared_ptr<plat::TextField>& labelMultiplier() const { return _labelMultiplier; }
    // The meteor in flight, null when none falls.
    const std::shared_ptr<SpriteMeteor>& spriteMeteor() const { return _spriteMeteor; }
    // Where a meteor lands: the screen's middle, level with the middle of the controls.
    plat::Point pointLanding() const;

private:
    void whenPictures();
    void buildControls();
    void refreshControls();
    void onSummon();
    void onLanded();
    void removeMeteor();

    ClickModifierRex& _clickmod;
    ClickModifierScene _scene;
    std::weak_ptr<SpriteBackgroundMonster> _screen;
    std::shared_ptr<plat::Sprite> _groupControls;
    std::shared_ptr<plat::Button> _buttonSummon;
    std::shared_ptr<SpriteFillbar> _barPower;
    std::shared_ptr<plat::TextField> _labelPower;
    std::shared_ptr<plat::TextField> _labelMultiplier;
    std::shared_ptr<SpriteMeteor> _spriteMeteor;
    std::shared_ptr<plat::Tween> _tweenFall;
    plat::ScopedListener _subChange;
    plat::ScopedListener _subButton;
    // Tells the pictures' arrival whether this set-up still stands.
    std::shared_ptr<int> _setUp;
};
