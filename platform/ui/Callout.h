#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/ui/PopUpManager.h"

namespace plat {

enum class CalloutDirection { Any, Left, Right, Top, Bottom };
// "any", "left", "right", "top", "bottom"; anything else is Any.
CalloutDirection calloutDirectionFromString(const std::string& name);

// A bubble of content beside the object it explains (its origin): a background skin sized to the
// content plus the side margins, within the largest size given. Shown through a pop-up manager,
// not centred, placed on the chosen side of the origin and kept inside the stage.
//
// A touch that begins outside closes it unless that is switched off (modal callouts keep it);
// that watch is a listener on the stage owned by the callout, so stripping the callout's own
// listeners leaves it working.
class Callout : public DisplayObjectContainer {
public:
    Callout() = default;
    ~Callout() override;

    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setContent(std::shared_ptr<DisplayObject> content);
    const std::shared_ptr<DisplayObject>& content() const { return content_; }
    void setPaddingSides(double left, double right) { paddingLeft_ = left; paddingRight_ = right; }
    void setPaddingTopBottom(double top, double bottom) { paddingTop_ = top; paddingBottom_ = bottom; }
    // 0 leaves that direction unbounded.
    void setMaxSize(double width, double height) { maxWidth_ = width; maxHeight_ = height; }
    void setCloseOnTouchBeganOutside(bool fClose) { fCloseOutside_ = fClose; }
    // Off: closing with dispose takes the content out first and leaves it whole, for content that
    // is shown again in a later callout.
    void setDisposeContent(bool fDispose) { fDisposeContent_ = fDispose; }

    // Shows the callout beside origin (which must be on the manager's stage).
    void show(PopUpManager& manager, const DisplayObject& origin, CalloutDirection direction, bool isModal,
              PopUpManager::OverlayFactory overlayFactory = {});
    // Takes it off the pop-up layer; nothing when it is not shown.
    void close(bool dispose = false);
    bool isOpen() const;
    CalloutDirection directionShown() const { return shown_; }

    std::string typeName() const override { return "Callout"; }

private:
    void layOut();
    void placeBeside(const Rect& originBounds, CalloutDirection direction);

    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<DisplayObject> content_;
    double paddingLeft_ = 0, paddingRight_ = 0, paddingTop_ = 0, paddingBottom_ = 0;
    double maxWidth_ = 0, maxHeight_ = 0;
    bool fCloseOutside_ = true;
    bool fDisposeContent_ = true;
    PopUpManager* manager_ = nullptr;
    CalloutDirection shown_ = CalloutDirection::Any;
    ScopedListener listenOutside_;
};

}  // namespace plat
