#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

class AssetBlock;
class Kstone;

namespace plat {
class TextField;
}

// A stone picture with the count held (the running event's in an event), to be dragged onto one
// target. It lifts only while one is held; a release over the target calls onDrop; either way it
// goes back.
class SpriteKstoneDraggable : public plat::Sprite {
public:
    using PictureCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the stone set's own pictures (tests): the set, the picture's index, where it goes.
    using PictureSource = std::function<void(AssetBlock&, int index, PictureCallback)>;
    static inline PictureSource pictureSource;
    using LoadCallback = std::function<void(SpriteKstoneDraggable&)>;

    SpriteKstoneDraggable(Kstone& kstone, std::weak_ptr<plat::DisplayObject> target, std::function<void()> onDrop);
    // Asks for the picture; functionOnLoad runs once it is in, which may be at once.
    void load(LoadCallback functionOnLoad);
    Kstone& kstone() const { return *_kstone; }
    bool fDraggable() const;
    std::string countText() const;
    // Where the last release over the target happened, on the stage.
    plat::Point pointDropped() const { return _pointDropped; }
    std::string typeName() const override { return "SpriteKstoneDraggable"; }

private:
    void onTouch(plat::Event& e);
    void updateCount();

    Kstone* _kstone;
    std::weak_ptr<plat::DisplayObject> _target;
    std::function<void()> _onDrop;
    std::shared_ptr<plat::TextField> _labelCount;
    bool _fDragging = false;
    double _xHome = 0, _yHome = 0;
    plat::Point _pointDropped;
    plat::ScopedListener _subCount;
};
