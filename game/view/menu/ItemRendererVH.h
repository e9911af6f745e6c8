#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "view/menu/ItemRendererList.h"
#include "view/menu/ItemVH.h"

namespace plat {
class Button;
class DisplayObject;
class Event;
class Image;
class Sprite;
}  // namespace plat
class AssetStore;

// The standard menu row: the row background, an optional arrow at the right, an icon at the left,
// the whole row one button (unless switched off). A row builds when it is handed an item that is
// not the very object it was last built from; the same item handed again rebuilds nothing.
//
// Every standard row of every list measures the same: the first row background made fixes the
// standard size (dxWidth x dyHeight), which only a screen too narrow for it shrinks later. Lengths
// are written for the largest pictures and divided by the asset scale.
class ItemRendererVH : public ItemRendererList {
public:
    using FunctionDobSet = std::function<void(plat::DisplayObject& icon)>;

    static inline double dxWidth = -1;
    static inline double dyHeight = -1;
    // The standard size is fixed again by the next row made, as at start.
    static void resetStandardSize() { dxWidth = dyHeight = -1; }

    explicit ItemRendererVH(AssetStore& assetman, bool fAddArrow = true, bool fButton = true, bool fEmpty = false,
                            FunctionDobSet functionDobSet = {}, bool fScale9 = false);
    ~ItemRendererVH() override;

    AssetStore& assetman() const { return _assetman; }
    // Grows the background to fit the content (never shrinks it).
    void updateHeight();
    const std::shared_ptr<plat::Sprite>& sprite() const { return _sprite; }
    const std::shared_ptr<plat::DisplayObject>& imageBg() const { return _imageBg; }
    const std::shared_ptr<plat::Button>& button() const { return _button; }
    const std::shared_ptr<plat::DisplayObject>& dobIcon() const { return _dobIcon; }
    std::string typeName() const override { return "ItemRendererVH"; }

protected:
    void initialize() override;
    void commitData() override;
    void layoutChildren() override;
    bool autoSizeIfNeeded() override;
    void disposeExtra() override;
    // What a rebuild keeps in the content group besides background and arrow: the labels and
    // widgets a subclass made once in initialize and only updates in build.
    virtual std::vector<const plat::DisplayObject*> rgdobKeep() const { return {}; }
    virtual void removeSpriteChildren();
    virtual void build();
    virtual void setupDob(std::shared_ptr<plat::DisplayObject> dob);
    virtual void onButtonTriggered(plat::Event&) {}

    // Set by subclasses before the first drawing.
    bool fScaleDobUp = false;
    bool fAlignDobBottom = false;

    AssetStore& _assetman;
    std::shared_ptr<plat::Sprite> _sprite;
    std::shared_ptr<plat::DisplayObject> _imageBg;
    std::shared_ptr<plat::Image> _imageArrow;
    std::shared_ptr<plat::Button> _button;
    std::shared_ptr<plat::DisplayObject> _dobIcon;
    std::function<void(ItemVH::Deliver)> _functionDobIcon;
    FunctionDobSet _functionDobSet;
    plat::ListCollection::Item _dataPrev;

private:
    void setBackgroundHeight(double height);

    bool _fAddArrow, _fButton, _fEmpty, _fScale9;
    // Tells icons that arrive late whether the row still shows the item they were asked for.
    std::shared_ptr<ItemRendererVH*> _self;
};
