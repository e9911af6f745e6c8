#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class AssetBlock;
class Ksound;

namespace plat {
class Image;
class Texture;
}

// A tapped picture of the scene: a level of a picture set, centred on its pivot. A touch that
// ends on it grows it by 5% for 50 ms with its sound and then calls the touch callback. A pool's
// picture shows its used-up share erased from the right, over the set's empty picture when it has
// one.
class SpriteClickable : public plat::Sprite {
public:
    using Callback = std::function<void()>;
    using LoadCallback = std::function<void(SpriteClickable&)>;
    using PictureCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the picture sets' own pictures (tests): the set, the level and where it goes.
    using PictureSource = std::function<void(AssetBlock&, int level, PictureCallback)>;
    static inline PictureSource pictureSource;

    // levelEmpty: the level of the picture beneath, which shows where the picture is erased; -1
    // for none.
    SpriteClickable(AssetBlock& assetblock, int level, Ksound* ksound, Callback functionOnTouch,
                    bool fExpandOnClick = true, int levelEmpty = -1);
    // Starts the load; functionOnLoad runs once the pictures are in, which may be at once.
    void load(LoadCallback functionOnLoad);
    // The scene is leaving: no more taps, and with fDisposeAssets the set's textures of these
    // pictures are handed back, as the next scene shows others.
    void cleanup(bool fDisposeAssets);
    // What a tap does, also for taps the scene makes itself.
    void onTap();
    // The used-up share of the picture, 0 to 1 (not a number counts as 1), erased from its right;
    // percentDxEmpty of the width, on the left, is never erased.
    void setFunctionPercentEmpty(std::function<double()> functionPercentEmpty, double percentDxEmpty = 0);
    // Redraws the used-up share.
    void erase();
    std::string typeName() const override { return "SpriteClickable"; }

    static constexpr double scaleGrow = 1.05;
    static constexpr double secondsGrow = 0.05;

protected:
    // Puts the arrived picture in; the construction picture builds its layers from it.
    virtual void addPicture(std::shared_ptr<plat::DisplayObject> picture);

private:
    void getPicture(int level, PictureCallback callback);
    void grow();

    std::shared_ptr<plat::Image> _imageFull;
    std::shared_ptr<plat::Texture> _textureFull;
    std::function<double()> _functionPercentEmpty;
    double _percentDxEmpty = 0;

    AssetBlock* _assetblock;
    int _level;
    int _levelEmpty;
    Ksound* _ksound;
    Callback _functionOnTouch;
    bool _fExpandOnClick;
    plat::ScopedListener _subTouch;
};
