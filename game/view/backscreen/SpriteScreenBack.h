#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "view/backscreen/SpriteBackground.h"

class Building;
class City;
class Kresource;
class Mine;
class PowerStoneHold;
struct ScreenContext;

// The scene layer behind the HUD: one scene screen at a time. A screen is swapped in once its
// background has arrived, fading over the old one (a city is left at once), with "Loading..."
// when that takes over two seconds; the swap's callback (the screen manager's, which places the
// panel) sets fCallbackCalled. A request made while a swap is under way or the current screen
// still loads is dropped, not queued. The layer also floats the gains of taps over the tapped
// picture.
class SpriteScreenBack : public plat::Sprite {
public:
    using Callback = std::function<void()>;
    using IconCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the icon set's own pictures (tests).
    static inline std::function<void(const Kresource&, IconCallback)> iconSource;

    static const std::shared_ptr<SpriteScreenBack>& inst();
    // The resource's icon at the large scale, without its background, now or later.
    static void getIcon(const Kresource& kresource, IconCallback callback);

    // Each scene is made with the context of the screen manager that asks for it. The home scene:
    void addSpriteBackgroundLogo(const std::shared_ptr<ScreenContext>& context, Callback callback);
    void addSpriteBackgroundHarvest(const std::shared_ptr<ScreenContext>& context, Kresource& kresource,
                                    Callback callback);
    void addSpriteBackgroundMine(const std::shared_ptr<ScreenContext>& context, Mine& mine, bool fTouchable,
                                 Callback callback);
    void addSpriteBackgroundCity(const std::shared_ptr<ScreenContext>& context, City& city, bool fAnimate,
                                 Callback callback);
    // An unfinished building, lowered by dy.
    void addSpriteBackgroundBuild(const std::shared_ptr<ScreenContext>& context, Building& building, double dy,
                                  Callback callback);
    void addSpriteBackgroundBuildFinished(const std::shared_ptr<ScreenContext>& context, Building& building,
                                          bool fAnimate, double dy, Callback callback);
    // Swaps the screen in, with no check of its own.
    void setScreen(std::shared_ptr<SpriteBackground> screen, Callback callback, bool fAnimate = true);

    // The scene takes no taps while a bottom menu or the like covers it.
    void disableScreen();
    void enableScreen();

    // Floats "x amount" beside the resource's icon (None: none) from a random spot of the tapped
    // picture; nothing without a picture.
    void popupMultiplier(const Kresource& kresource, double valueAdd, plat::DisplayObjectContainer* spriteClickable);
    // Puts a picture made by the scene (a cost's text, a loot picture) over a random spot of the
    // tapped picture, raised by half its height and untouchable; its float is the caller's.
    void popupDob(const std::shared_ptr<plat::DisplayObject>& dob, plat::DisplayObjectContainer* spriteClickable);
    // Where a pop-up of the size goes over the picture, in the picture's parent's units.
    static plat::Point spotOver(const plat::DisplayObjectContainer& spriteClickable, double dxObject, double dyObject);

    bool fCurrentScreenLoaded() const;
    bool fCallbackCalled = true;
    bool fHomeScreen = false;
    const std::shared_ptr<SpriteBackground>& spriteMain() const { return _spriteMain; }
    // Back to no scene, as at start.
    void reset();
    std::string typeName() const override { return "SpriteScreenBack"; }

    // Seconds of loading before "Loading..." shows, and of each fade.
    static constexpr double secondsLoadingShown = 2;
    static constexpr double secondsFade = 1;

private:
    // Whether a factory may build a screen now.
    bool fAcceptRequest() const { return fCurrentScreenLoaded(); }
    SpriteBackground::PopupFunction popup();
    void show(const std::shared_ptr<SpriteBackground>& screen, bool fAnimate);
    // The spot over the picture in the layer's units, the pop-up of that size whole on the stage.
    static plat::Point spotOnLayer(const plat::DisplayObjectContainer& spriteClickable, double dxObject, double dyObject);

    std::shared_ptr<SpriteBackground> _spriteMain;
    // The screens waiting for their backgrounds: before the first screen every request is taken.
    std::vector<std::shared_ptr<SpriteBackground>> _rgpending;
};
