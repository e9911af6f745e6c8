/*
 * Builds a bubble from a skin and some content, sets it beside another object and takes it down
 * again. Showing follows a fixed order: lay out, join the pop-up layer, then measure and place,
 * since placing needs the manager and a parent. The manager pointer is held from show until close,
 * so the manager must live that long. A touch that begins outside leads back into close.
 */
#include "platform/ui/Callout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/display/Stage.h"
#include "platform/input/Touch.h"

namespace plat {

CalloutDirection calloutDirectionFromString(const std::string& name) {
    if (name == "left") return CalloutDirection::Left;
    if (name == "right") return CalloutDirection::Right;
    if (name == "top") return CalloutDirection::Top;
    if (name == "bottom") return CalloutDirection::Bottom;
    return CalloutDirection::Any;
}

// The listener's lambda holds this, so it is dropped before anything else of the callout goes.
Callout::~Callout() { listenOutside_.reset(); }

// Index 0 keeps the skin behind the content whichever is set first. Its size is not touched until
// the next layOut.
void Callout::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (background_) removeChild(background_.get());
    background_ = std::move(skin);
    if (background_) addChildAt(background_, 0);
}

void Callout::setContent(std::shared_ptr<DisplayObject> content) {
    if (content_) removeChild(content_.get());
    content_ = std::move(content);
    if (content_) addChild(content_);
}

void Callout::layOut() {
    if (!content_) return;
    double contentWidth = content_->width();
    double contentHeight = content_->height();
    // Content larger than the bubble allows is scaled down, keeping its shape.
    const double roomWidth = maxWidth_ > 0 ? maxWidth_ - paddingLeft_ - paddingRight_ : contentWidth;
    const double roomHeight = maxHeight_ > 0 ? maxHeight_ - paddingTop_ - paddingBottom_ : contentHeight;
    // The zero checks guard the divisions below. The padding itself is never scaled.
    if (contentWidth > 0 && contentHeight > 0 && (contentWidth > roomWidth || contentHeight > roomHeight)) {
        // One factor serves both axes: with a largest width of 200, side paddings of 10 and no
        // height limit, content of 360 x 100 has room for 180, so the factor is 0.5 and it becomes
        // 180 x 50. Padding wider than the limit makes the room negative; the max turns that into
        // 0 instead of a mirrored picture.
        const double factor = std::max(0.0, std::min(roomWidth / contentWidth, roomHeight / contentHeight));
        content_->setScaleX(content_->scaleX() * factor);
        content_->setScaleY(content_->scaleY() * factor);
        contentWidth = content_->width();
        contentHeight = content_->height();
    }
    // Content need not draw from its own position, so the shift goes by its bounds: at x 0 with
    // bounds from -20 and a left padding of 10 it moves to x 30, and its visible edge lands on 10.
    const Rect bounds = content_->getBounds(this);
    content_->setPosition(content_->x() + paddingLeft_ - bounds.x, content_->y() + paddingTop_ - bounds.y);
    if (background_) {
        background_->setPosition(0, 0);
        background_->setWidth(contentWidth + paddingLeft_ + paddingRight_);
        background_->setHeight(contentHeight + paddingTop_ + paddingBottom_);
    }
}

void Callout::placeBeside(const Rect& origin, CalloutDirection direction) {
    Stage& stage = manager_->stage();
    const Rect own = getBounds(parent());
    const double width = own.width, height = own.height;
    const double stageWidth = stage.stageWidth(), stageHeight = stage.stageHeight();
    // Room is counted in callout sizes, not units: 300 free below a bubble 100 high gives 3, 400
    // free beside one 200 wide gives 2, so below wins. On a tie max_element keeps the earlier
    // entry.
    if (direction == CalloutDirection::Any) {
        // The side with the most room, below first when two are equal.
        const std::array<std::pair<CalloutDirection, double>, 4> room{{
            {CalloutDirection::Bottom, (stageHeight - origin.bottom()) / height},
            {CalloutDirection::Top, origin.top() / height},
            {CalloutDirection::Right, (stageWidth - origin.right()) / width},
            {CalloutDirection::Left, origin.left() / width},
        }};
        direction = std::max_element(room.begin(), room.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                    })->first;
    }
    double x = 0, y = 0;
    switch (direction) {
        case CalloutDirection::Left:
            x = origin.left() - width;
            y = origin.top() + (origin.height - height) / 2;
            break;
        case CalloutDirection::Right:
            x = origin.right();
            y = origin.top() + (origin.height - height) / 2;
            break;
        case CalloutDirection::Top:
            x = origin.left() + (origin.width - width) / 2;
            y = origin.top() - height;
            break;
        default:
            x = origin.left() + (origin.width - width) / 2;
            y = origin.bottom();
            break;
    }
    // The inner max keeps the upper limit from falling under the lower one, which std::clamp does
    // not allow; a callout larger than the stage is pinned to 0. Clamping may push the bubble over
    // its origin, and the side reported as shown stays the chosen one.
    x = std::clamp(x, 0.0, std::max(0.0, stageWidth - width));
    y = std::clamp(y, 0.0, std::max(0.0, stageHeight - height));
    shown_ = direction;
    // Positions so far are the stage's; the callout lives in the manager's root.
    const Point at = manager_->root().globalToLocal(stage.localToGlobal({x, y}));
    // What must land on the spot is the visible corner, not the callout's own zero point: bounds
    // from -5 at scale 2 move it 10 further right.
    const Rect offset = getBounds(this);
    setPosition(at.x - offset.x * scaleX(), at.y - offset.y * scaleY());
}

void Callout::show(PopUpManager& manager, const DisplayObject& origin, CalloutDirection direction, bool isModal,
                   PopUpManager::OverlayFactory overlayFactory) {
    manager_ = &manager;
    layOut();
    // This needs a callout owned by a shared_ptr; shared_from_this throws for any other.
    auto self = std::static_pointer_cast<Callout>(shared_from_this());
    manager.addPopUp(self, isModal, false, std::move(overlayFactory));
    const Rect originBounds = origin.getBounds(&manager.stage());
    placeBeside(originBounds, direction);
    listenOutside_.reset();
    if (fCloseOutside_ && !isModal) {
        listenOutside_ = ScopedListener(manager.stage(), events::kTouch, [this](Event& event) {
            const auto& touch = static_cast<TouchEvent&>(event);
            if (touch.phase() != TouchPhase::Began) return;
            // A touch with no target counts as outside.
            if (touch.touch().target && isAncestorOf(touch.touch().target)) return;
            close(true);
        });
    }
}

void Callout::close(bool dispose) {
    listenOutside_.reset();
    if (!manager_) return;
    PopUpManager* manager = manager_;
    // Cleared before the removal, so a close called again while that runs returns at once.
    manager_ = nullptr;
    // The content has to leave before the disposal, which would otherwise reach it as a child.
    if (dispose && !fDisposeContent_ && content_) {
        removeChild(content_.get());
        content_.reset();
    }
    if (manager->isPopUp(this)) {
        manager->removePopUp(this, dispose);
    } else {
        removeFromParent(dispose);
    }
}

// The manager is asked too, so a callout it has already let go of does not count as open.
bool Callout::isOpen() const { return manager_ != nullptr && manager_->isPopUp(this); }

}  // namespace plat
