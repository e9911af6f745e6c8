/*
 * Builds a button from skins and an optional caption inside one inner container, and turns touches
 * into a pressed look and a triggered event. The press effect scales that inner container and not
 * the button, so the button's own position and scale stay the caller's. Touch phases drive
 * showDown, which acts only when the state changes.
 */
#include "platform/display/Button.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/input/Touch.h"

namespace plat {

namespace {
constexpr double kScaleWhenDown = 0.9;
}

Button::Button(std::shared_ptr<DisplayObject> upSkin, std::shared_ptr<DisplayObject> downSkin)
    : contents_(std::make_shared<DisplayObjectContainer>()), upSkin_(std::move(upSkin)), downSkin_(std::move(downSkin)) {
    // An empty quad stands in for a missing skin, so the code below can use upSkin_ without
    // checking.
    if (!upSkin_) upSkin_ = std::make_shared<Quad>(0, 0);
    contents_->setName("contents");
    contents_->addChild(upSkin_);
    if (downSkin_) {
        downSkin_->setVisible(false);
        contents_->addChild(downSkin_);
    }
    addChild(contents_);
}

std::shared_ptr<Button> Button::fromTextures(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down) {
    auto upImage = std::make_shared<Image>(std::move(up));
    std::shared_ptr<DisplayObject> downImage = down ? std::make_shared<Image>(std::move(down)) : nullptr;
    return std::make_shared<Button>(upImage, downImage);
}

std::shared_ptr<Button> Button::fromQuad(double width, double height, Color color) {
    return std::make_shared<Button>(std::make_shared<Quad>(width, height, color));
}

void Button::setCaption(std::shared_ptr<FontRegistry> fonts, std::string text, TextFormat format) {
    Rect skin = upSkin_->getBounds(contents_.get());
    if (caption_) caption_->removeFromParent(true);
    caption_ = std::make_shared<TextField>(std::move(fonts), skin.width, skin.height, std::move(text), std::move(format));
    caption_->setPosition(skin.x, skin.y);
    // Keeps the text from becoming the touch target in place of the button's skin.
    caption_->setTouchable(false);
    caption_->setName("caption");
    contents_->addChild(caption_);
}

void Button::setCaptionText(std::string text) {
    if (caption_) caption_->setText(std::move(text));
}

std::string Button::caption() const { return caption_ ? caption_->text() : std::string(); }

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Later touches are ignored while disabled, so a press in progress has to be released here or
    // the button would stay down.
    if (!enabled_) showDown(false);
}

void Button::showDown(bool down) {
    if (down == down_) return;
    down_ = down;
    if (downSkin_) {
        upSkin_->setVisible(!down);
        downSkin_->setVisible(down);
        return;
    }
    if (down) {
        Rect r = contents_->getBounds(contents_.get());
        Point c = r.center();
        // Pivot and position share the centre, so it stays put while the rest shrinks: a skin 100
        // wide with its centre at 50 then spans 5 to 95.
        contents_->setPivot(c.x, c.y);
        contents_->setPosition(c.x, c.y);
        contents_->setScale(kScaleWhenDown);
    } else {
        contents_->setPivot(0, 0);
        contents_->setPosition(0, 0);
        contents_->setScale(1.0);
    }
}

void Button::respondToEvent(Event& event) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!touchEvent || !enabled_) return;
    const Touch* touch = touchEvent->getTouch(*this);
    if (!touch) return;
    // A container above that stopped taking touches meanwhile (a list that began to scroll) takes
    // the touch away from the button.
    auto reachable = [this] {
        for (const DisplayObject* p = parent(); p; p = p->parent())
            if (!p->touchable()) return false;
        return true;
    };
    auto inside = [&] { return reachable() && hitTest(touch->locationIn(*this)) != nullptr; };
    switch (touch->phase) {
        case TouchPhase::Began: showDown(true); break;
        case TouchPhase::Moved:
            // The hit test must see the skin at full size. Against the shrunken one, a finger at x
            // 3 of 100 would count as outside although it is on the button.
            showDown(false);
            showDown(inside());
            break;
        case TouchPhase::Ended:
            // Released before the event goes out, since a handler may dispose the button; nothing
            // after the dispatch touches its members.
            showDown(false);
            if (inside()) {
                // Keep the button alive through the listeners: a triggered handler often closes the
                // dialog that holds it.
                auto self = weak_from_this().lock();
                Event triggered(events::kTriggered, true);
                dispatchEvent(triggered);
            }
            break;
    }
}

// Drops the button's own references before the base class disposes the children. Pressing or
// captioning needs these members, so neither may follow.
void Button::dispose() {
    upSkin_.reset();
    downSkin_.reset();
    caption_.reset();
    contents_.reset();
    DisplayObjectContainer::dispose();
}

}  // namespace plat
