#pragma once
#include <functional>
#include <memory>
#include <string>

#include "helpers/PlatHelper.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

struct ScreenContext;
struct TapResult;
class Kresource;
class KspriteBackground;

namespace plat {
class DelayedCall;
}

// A scene screen: its background row, the main picture of the job and the click action that taps
// and the auto clicker run. A screen counts the pictures it still waits for; the scene layer swaps
// it in once the background has arrived ("complete") and lets the next swap through only once
// nothing is left to wait for. Screens are made by create, which starts the loading once the
// object is owned, so pictures that arrive at once can still reach it.
class SpriteBackground : public plat::Sprite {
public:
    // The scene layer's gain pop-up: the resource (None: no icon), the amount, the tapped picture.
    using PopupFunction = std::function<void(const Kresource&, double valueAdd, plat::DisplayObjectContainer*)>;
    using SpriteCallback = std::function<void(std::shared_ptr<plat::Sprite>)>;
    // Builds the background of a row and hands it over, now or later.
    using BackgroundSource = std::function<void(KspriteBackground& row, SpriteCallback callback)>;

    // The most recently made screen, shown or not.
    static inline std::weak_ptr<SpriteBackground> current;
    // Replaces the rows' own pictures (tests); none: the rows build them.
    static inline BackgroundSource backgroundSource;
    // A held press repeats the tap on the desktop and web builds; on the phones it taps once, at
    // release.
    static bool fHoldRepeatsOnPlatform() { return !PlatHelper::fMobile(); }
    static inline bool fHoldRepeats = fHoldRepeatsOnPlatform();
    static constexpr double secondsHoldRepeat = 0.2;

    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto screen = std::make_shared<T>(std::forward<Args>(args)...);
        screen->start();
        return screen;
    }

    // The context is the one of the screen manager that asked for the screen.
    SpriteBackground(std::shared_ptr<ScreenContext> context, KspriteBackground& kspriteBackground,
                     PopupFunction functionPopup, double dy = 0);

    const PopupFunction& getFunctionPopup() const { return _functionPopup; }
    // The tap: fAuto for the auto clicker's ticks and held presses.
    virtual void doAction(bool fAuto = false);
    // Called once by the scene layer when the next screen replaces this one: fDisposeBackground
    // when the next one has another row, fDisposeAssets when it shows other pictures.
    virtual void cleanup(bool fDisposeBackground, bool fDisposeAssets);
    // Whether the other screen shows the same pictures, so this one must keep them at cleanup.
    virtual bool compareAssets(const SpriteBackground& other) const = 0;

    bool fFullyLoaded() const { return _cLoadPending == 0; }
    bool fBackgroundComplete() const { return _fBackgroundComplete; }
    KspriteBackground& kspriteBackground() const { return *_kspriteBackground; }
    std::string typeName() const override { return "SpriteBackground"; }

protected:
    const std::shared_ptr<ScreenContext>& context() const { return _context; }
    // How many pictures beyond the background the screen waits for.
    virtual int cLoadExtra() const { return 0; }
    // The subclass starts loading its own pictures; the object is owned by now.
    virtual void buildPictures() {}
    // Centres the main picture with its bottom at 83% of the stage height (plus dy) and counts it
    // as arrived.
    void addBuildingSprite(const std::shared_ptr<plat::DisplayObject>& spriteDone);
    void removeLoadFlag();
    // Floats what a tap found from a random spot of the tapped picture, until it flies to its
    // place in the HUD; a screen without the layer's pop-ups floats nothing.
    void popupLoot(const TapResult& tap, const std::shared_ptr<plat::DisplayObjectContainer>& picture) const;
    double dy() const { return _dy; }
    // While a press that began on the target lasts, taps for the player every 0.2 s: automatic
    // calls, but counted by the click rules like taps. A scene may add its own to the target.
    virtual void setupHold(const std::shared_ptr<plat::DisplayObject>& target);

private:
    void start();
    void onHoldTouch(plat::Event& e, plat::DisplayObject& target);
    void stopHold();

    std::shared_ptr<ScreenContext> _context;
    KspriteBackground* _kspriteBackground;
    PopupFunction _functionPopup;
    double _dy;
    int _cLoadPending = 0;
    bool _fBackgroundComplete = false;
    std::shared_ptr<plat::DelayedCall> _callHold;
    plat::ScopedListener _subHoldTarget, _subHoldStage, _subHoldLeave;
};
