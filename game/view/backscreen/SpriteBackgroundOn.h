#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/backscreen/SpriteBackground.h"

class AssetBlock;

namespace plat {
class DelayedCall;
class DisplayObjectContainer;
class Tween;
}  // namespace plat

// A scene whose building or mine lights up while it is worked: a lit copy of the main picture
// fades in on work and out two seconds after the last piece of work, with the level's particle
// effects running only while lit. Until the lit copy has arrived the screen takes no touches.
class SpriteBackgroundOn : public SpriteBackground {
public:
    using PictureCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the picture sets' own lit pictures (tests): the set, the level and where it goes.
    using PictureSource = std::function<void(AssetBlock&, int level, PictureCallback)>;
    static inline PictureSource pictureSourceOn;

    SpriteBackgroundOn(std::shared_ptr<ScreenContext> context, KspriteBackground& kspriteBackground,
                       PopupFunction functionPopup, double dy = 0);

    void cleanup(bool fDisposeBackground, bool fDisposeAssets) override;

    // None until it has arrived.
    const std::shared_ptr<plat::DisplayObject>& spriteOn() const { return _spriteOn; }
    bool fLit() const { return _fLit; }
    std::string typeName() const override { return "SpriteBackgroundOn"; }

    static constexpr double secondsLit = 2;
    static constexpr double secondsFadeOut = 1;

protected:
    // The main picture, counted by one load flag of this base.
    int cLoadExtra() const override { return 1; }
    // The main picture the lit copy lies in, just above its plain picture.
    void setSpriteFull(std::shared_ptr<plat::DisplayObjectContainer> spriteFull) { _spriteFull = std::move(spriteFull); }
    // Loads the lit copy of the level into the main picture; the screen takes no touches until it
    // is in, and it counts as one arrived picture.
    void loadSpriteOn(AssetBlock& assetblock, int level, int iPlus = 0);
    // The lit copy of a level, now or later, without touching the screen's gate or load flags.
    void getSpriteOn(AssetBlock& assetblock, int level, int iPlus, PictureCallback callback);
    // Makes `spriteOn`, dark, the lit copy of `spriteFull`, dropping the previous copy.
    void setSpriteOn(std::shared_ptr<plat::DisplayObjectContainer> spriteFull,
                     std::shared_ptr<plat::DisplayObject> spriteOn, AssetBlock& assetblock, int level);
    // Takes the lit copy out; work lights nothing until the next one is set.
    void removeSpriteOn();
    // Lights the picture, fading in over secondTween, and keeps it lit until two seconds pass
    // without work.
    void addOnSprite(double secondTween = 1);

private:
    void darken();
    void fadeTo(double alpha, double seconds);

    std::shared_ptr<plat::DisplayObjectContainer> _spriteFull;
    std::shared_ptr<plat::DisplayObject> _spriteOn;
    AssetBlock* _assetblockOn = nullptr;
    int _levelOn = 0;
    bool _fLit = false;
    std::shared_ptr<plat::DelayedCall> _callOff;
    std::shared_ptr<plat::Tween> _tweenFade;
};
