#pragma once
#include <memory>
#include <string>

#include "view/backscreen/SpriteBackgroundBuildFinished.h"

// The finished Demonic Portal: the building's scene, with a bobbing arrow at the portal's left
// edge pointing into it. Letting go of a touch on the portal opens the Demon's fight; the tap is
// the scene's own tap as well.
class SpriteBackgroundPortal : public SpriteBackgroundBuildFinished {
public:
    SpriteBackgroundPortal(std::shared_ptr<ScreenContext> context, Building& portal, PopupFunction functionPopup,
                           double dy);

    // None until the portal's picture has arrived.
    const std::shared_ptr<plat::Image>& imageArrow() const { return _imageArrow; }
    std::string typeName() const override { return "SpriteBackgroundPortal"; }

protected:
    void setupHold(const std::shared_ptr<plat::DisplayObject>& target) override;

private:
    std::shared_ptr<plat::Image> _imageArrow;
    plat::ScopedListener _subPortalTouch;
};
