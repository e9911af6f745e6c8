#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/backscreen/SpriteBackground.h"

class Kmonster;
class SpecialDataHalloween;
class SpecialPlayerHalloween;
class ClickModifierView;
struct MonsterTap;

namespace plat {
class Armature;
class TextField;
}  // namespace plat

// The fight screen of one Halloween monster: its skeletal figure over its background, an
// invisible touch area over the figure, the armor badge, the need-more-damage hint and the
// bonus summary. A tap goes to the monster's tap command; the screen shows what it answered:
// the damage floated with the resource's icon (a blocked tap's power before armor without one),
// the rare find, the hint. The fighters' second floats its gains. A beaten Cthulhu is collected 5 s after
// its fall was played. A boss's fall holds the screen while its job panel brings it back, shows
// the fall's candies and Cthulhu bonuses flying off, and gives the fight back 4.6 s later, or,
// after the last fall, fades the boss out for good. A menu over the screen pauses it: the figure stands still and nothing
// floats, while the auto clicker's taps still deal damage.
class SpriteBackgroundMonster : public SpriteBackground {
public:
    using FigureCallback = std::function<void(std::shared_ptr<plat::Sprite>)>;
    // Replaces the figures' own picture sets (tests); none: each monster's set builds its figure.
    static inline std::function<void(const Kmonster&, FigureCallback)> figureSource;

    static constexpr double secondsHitShown = 0.2;
    static constexpr double secondsHitLock = 0.5;
    static constexpr double secondsRetry = 0.1;
    // The modifiers' pieces go up just after the figure.
    static constexpr double secondsModifierSetup = 0.01;
    static constexpr double secondsCollect = 5;
    static constexpr double secondsFadeOut = 2.5;
    // A monster seen for the first time speaks its lines first.
    static constexpr double secondsStartSound = 5;
    // After a boss's fall: the figure takes taps again, then the modifiers come back.
    static constexpr double secondsRegenTouch = 4.6, secondsRegenModifiers = 5;

    SpriteBackgroundMonster(std::shared_ptr<ScreenContext> context, Kmonster& kmonster, SpecialDataHalloween& data,
                            SpecialPlayerHalloween& player, PopupFunction functionPopup);
    ~SpriteBackgroundMonster() override;

    // The Alien's head, or the Orvid's head and helmet, on the figure, which moves at 1.5.
    static void switchSkinAlien(const Kmonster& kmonster, plat::Armature& figure);

    void doAction(bool fAuto = false) override;
    // A manual tap a modifier starts.
    void doActionExternal() { doAction(false); }
    // The monster's hit on its figure, for the modifiers whose bonus lands.
    void playHit();
    void pauseMonster();
    void unpauseMonster();
    void cleanup(bool fDisposeBackground, bool fDisposeAssets) override;
    bool compareAssets(const SpriteBackground& other) const override;

    Kmonster& kmonster() const { return _kmonster; }
    // None until the figure has arrived, and for a Ghost that is not due or a boss out of play.
    const std::shared_ptr<plat::Sprite>& spriteFigure() const { return _spriteFigure; }
    const std::shared_ptr<plat::Armature>& figure() const { return _figure; }
    // An invisible rectangle over the figure; the modifiers' pieces go inside it.
    const std::shared_ptr<plat::Sprite>& touchArea() const { return _touchArea; }
    // The views of the modifiers set up on the screen, in the monster's order.
    const std::vector<std::unique_ptr<ClickModifierView>>& rgclickmodView() const { return _rgclickmodView; }
    const std::shared_ptr<plat::TextField>& labelArmor() const { return _labelArmor; }
    const std::shared_ptr<plat::TextField>& labelHint() const { return _labelHint; }
    const std::shared_ptr<plat::TextField>& labelBonus() const { return _labelBonus; }
    bool fPaused() const { return _fPaused; }
    bool fCollecting() const { return _fCollecting; }
    // A boss's fall holds the modifiers and the taps back.
    bool fHoldModifiers() const { return _fHoldModifiers; }
    std::string typeName() const override { return "SpriteBackgroundMonster"; }

    // "Need N x More Damage" for the ratio of armor to power; empty below 1.
    static std::string stHint(double ratio);
    // "Bonuses:" with a line for each of the monster's own factors above 1; empty without one.
    static std::string stBonuses(const Kmonster& kmonster);

protected:
    void buildPictures() override;

private:
    std::weak_ptr<SpriteBackgroundMonster> weakThis();
    void delayCall(double seconds, std::function<void(SpriteBackgroundMonster&)> call);
    // The mascot's lines about a monster the player has not seen yet.
    void showFirstSight();
    // The figure now, or for a Ghost that is not due once its trap triggers.
    void loadFigure();
    void requestFigure();
    void onFigure(std::shared_ptr<plat::Sprite> sprite);
    // The height of the event HUD's bottom bar, which the labels stand on; 0 before it stands.
    double dyBottomBar() const;
    void buildLabels();
    void refreshLabels();
    void setupModifiers();
    void destroyModifiers();
    void showTap(const MonsterTap& tap, bool fAuto);
    void floatAmount(const Kresource& kresource, double value);
    void onWorkerChange(const plat::Event& e);
    void setTouchable(bool fTouchable);
    void onComplete();
    void collectWhenLoaded();
    void fadeOutFigure(double delay, double seconds);
    void onRegen();
    void regenWhenLoaded();
    // The fall's spoils fly from the centre: candies to the bottom centre, bonuses to 80% across.
    void showFallSpoils();
    void flySpoil(std::shared_ptr<plat::DisplayObject> dob, double delay, double xEnd);
    // The Ghost's window closed: the ghost fades away and waits for its next return.
    void escapeGhost();

    Kmonster& _kmonster;
    SpecialDataHalloween& _data;
    SpecialPlayerHalloween& _player;
    std::shared_ptr<plat::Sprite> _spriteFigure;
    std::shared_ptr<plat::Armature> _figure;
    std::shared_ptr<plat::Sprite> _touchArea;
    std::vector<std::unique_ptr<ClickModifierView>> _rgclickmodView;
    std::shared_ptr<plat::Sprite> _badgeArmor;
    std::shared_ptr<plat::TextField> _labelArmor;
    std::shared_ptr<plat::TextField> _labelHint;
    std::shared_ptr<plat::TextField> _labelBonus;
    bool _fCollecting = false;
    bool _fHoldModifiers = false;
    bool _fPaused = false;
    bool _fHitLock = false;
    std::vector<plat::ScopedListener> _rglisten;
    plat::ScopedListener _subTouch;
};
