#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

namespace plat {
class Image;
}
class AssetStore;

// A bar of the top bar's family: a frame picture of the "top_ui" atlas with a fill picture behind
// it whose width shows a fraction. With fAddTouch a tap opens the bar's info box below it for a
// few seconds; taps while it is shown do nothing.
class SpriteProgbar : public plat::Sprite {
public:
    // From the tap until the box starts to fade out; each fade takes secondsFade.
    static constexpr double secondsInfoShown = 3;
    static constexpr double secondsFade = 0.5;

    SpriteProgbar(AssetStore& assetman, const std::string& sttextureMain, const std::string& sttextureFill,
                  bool fAddTouch = true, plat::Color color = 0xFFFFFF);
    ~SpriteProgbar() override;

    // A fraction above 1 fills the bar exactly.
    void setPercentFill(double percent, double scale = 1);
    // The fraction shown, between 0 and 1.
    double fraction() const { return _fraction; }
    // The open info box, or none.
    const std::shared_ptr<plat::DisplayObject>& spriteInfo() const { return _spriteInfo; }
    void openInfo();
    const std::shared_ptr<plat::Image>& imageFill() const { return _imageFillCurrent; }
    const std::shared_ptr<plat::Image>& imageMain() const { return _imageMain; }
    std::string typeName() const override { return "SpriteProgbar"; }

protected:
    virtual std::shared_ptr<plat::Sprite> buildSpriteInfo();
    // The frame without its left 30 %, which leaves room for an icon.
    void shortenFrame();
    // Puts icon at the frame's left end, its right edge 4 inside the frame's left edge.
    void addIconAtLeft(const std::shared_ptr<plat::DisplayObject>& icon);

    std::shared_ptr<plat::Image> _imageFillCurrent;
    std::shared_ptr<plat::Image> _imageMain;
    AssetStore* _assetman;

private:
    double _fraction = 0;
    std::shared_ptr<plat::DisplayObject> _spriteInfo;
    plat::ScopedListener _listenTouch;
};
