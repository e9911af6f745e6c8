#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/special/halloween/ClickModifierView.h"

class ClickModifierDemon;
class SpritePong;
struct DemonPongLayout;

namespace plat {
class DelayedCall;
class DisplayObject;
class Image;
class Sprite;
class TextField;
class Texture;
}  // namespace plat

// The Demon's game on its fight screen, in a layer that takes no touches: once the seven flask
// pictures are in (fetched once a run), a game hangs on the Demon's touch area (SpritePong) and
// any finger moving on the stage steers its paddle. When the flask breaks it bursts; when the
// bonus starts the game gives way to a gun meter at the lower right that drains over the bonus
// time with the multiplier written on it, and the Demon's hit repeats; when it ends a new game
// starts. Set up while a bonus runs, it shows the meter for the time left.
class ClickModifierDemonView : public ClickModifierView {
public:
    // Layout units at asset scale 1.
    static constexpr double scaleGun = 0.7;
    static constexpr double alphaGunBack = 0.8;
    static constexpr double dxGunFromRight = 40;
    static constexpr double dyGunFromBottom = 230;
    static constexpr double sizeLabel = 120;
    static constexpr double dxLabel = 24;
    static constexpr double dyLabel = 200;
    static constexpr int cFlask = 7;

    ClickModifierDemonView(ClickModifierDemon& clickmod, const ClickModifierScene& scene);
    ~ClickModifierDemonView() override;

    // The flask pictures of the run, none before the first set-up has asked for them.
    static const AssetStore* assetmanUI();
    // The play column, stage and touch area of the fight screen, in the units of space (the
    // game's layer, which stands in stage units).
    static DemonPongLayout layoutFor(const plat::DisplayObject& space, const plat::DisplayObject& touchArea,
                                     const AssetStore& flasks);
    // The meter's label: the multiplier and "x!".
    static std::string stLabel(double multiplier);

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return _layer != nullptr; }

    const std::shared_ptr<SpritePong>& spritePong() const { return _spritePong; }
    const std::shared_ptr<plat::Sprite>& spriteGun() const { return _spriteGun; }
    const std::shared_ptr<plat::Image>& gunFull() const { return _gunFull; }
    const std::shared_ptr<plat::TextField>& labelGun() const { return _labelGun; }

private:
    class Drain;

    // Once the pictures are in: the bonus's meter while one runs, else a new game.
    void begin();
    void startGame();
    void dropGame();
    void buildBonus();
    void dropBonus();
    void drain();
    void onBroke();
    void onBonusStart();
    void onBonusEnd();

    ClickModifierDemon& _clickmod;
    ClickModifierScene _scene;
    std::weak_ptr<plat::DisplayObjectContainer> _touchArea;
    std::shared_ptr<plat::Sprite> _layer;
    std::shared_ptr<SpritePong> _spritePong;
    int _idGame = 0;
    std::shared_ptr<plat::Sprite> _spriteGun;
    std::shared_ptr<plat::Texture> _textureGun;
    std::shared_ptr<plat::Image> _gunFull;
    std::shared_ptr<plat::TextField> _labelGun;
    std::shared_ptr<Drain> _drain;
    std::shared_ptr<plat::DelayedCall> _repeatHit;
    std::vector<plat::ScopedListener> _rglisten;
    plat::ScopedListener _subSteer;
    // One per set-up: a picture load that arrives after its set-up has ended finds it gone.
    std::shared_ptr<int> _setupNow;
};
