#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/special/halloween/ClickModifierBonusView.h"

class ClickModifierDemon;
class SpritePong;
struct DemonPongLayout;

class AssetStore;

namespace plat {
class DisplayObject;
class Image;
class TextField;
class Texture;
}  // namespace plat

// The Demon's game on its fight screen: once the seven flask pictures are in, a game hangs on the
// Demon's touch area (SpritePong), its paddle steered sideways (ClickModifierBonusView). When the flask breaks it bursts; when the
// bonus starts the game gives way to a gun meter at the lower right that drains over the bonus
// time with the multiplier written on it, and the Demon's hit repeats; when it ends a new game
// starts. Set up while a bonus runs, it shows the meter for the time left.
class ClickModifierDemonView : public ClickModifierBonusView {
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

    const std::shared_ptr<SpritePong>& spritePong() const { return _spritePong; }
    const std::shared_ptr<plat::Sprite>& spriteGun() const { return _spriteGun; }
    const std::shared_ptr<plat::Image>& gunFull() const { return _gunFull; }
    const std::shared_ptr<plat::TextField>& labelGun() const { return _labelGun; }

private:
    // The bonus's meter while one runs, else a new game.
    void begin() override;
    void drop() override;
    void startGame();
    void dropGame();
    void buildBonus();
    void dropBonus();
    void drain();
    void onBroke();
    void onBonusStart() override;
    void onBonusEnd() override;

    ClickModifierDemon& _clickmod;
    std::shared_ptr<SpritePong> _spritePong;
    int _idGame = 0;
    std::shared_ptr<plat::Sprite> _spriteGun;
    std::shared_ptr<plat::Texture> _textureGun;
    std::shared_ptr<plat::Image> _gunFull;
    std::shared_ptr<plat::TextField> _labelGun;
    plat::ScopedListener _listenBroke;
};
