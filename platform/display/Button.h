#pragma once
#include <memory>
#include <string>

#include "platform/display/Color.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/display/Texture.h"

namespace plat {

// A pressable control. Its skin is any display object (an image, a quad, a whole row); while a
// finger is down on it the down skin shows, or, without one, the skin shrinks to 90 % about its
// centre. A touch that ends inside the button's hit area raises events::kTriggered, which bubbles
// (up to the stage, where the game plays its click sound), unless a container above it stopped
// taking touches meanwhile. A disabled button ignores touches.
//
// The button reacts through respondToEvent, not a listener, so stripping its listeners leaves it
// working. Children added by the caller sit above the skin and caption.
class Button : public DisplayObjectContainer {
public:
    explicit Button(std::shared_ptr<DisplayObject> upSkin, std::shared_ptr<DisplayObject> downSkin = nullptr);
    static std::shared_ptr<Button> fromTextures(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down = nullptr);
    static std::shared_ptr<Button> fromQuad(double width, double height, Color color);

    // A caption centred on the skin, laid out in a box the size of the skin.
    void setCaption(std::shared_ptr<FontRegistry> fonts, std::string text, TextFormat format);
    void setCaptionText(std::string text);
    std::string caption() const;
    // nullptr until a caption is set.
    TextField* captionField() const { return caption_.get(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isDown() const { return down_; }

    void dispose() override;
    std::string typeName() const override { return "Button"; }
    std::string textContent() const override { return caption(); }

protected:
    void respondToEvent(Event& event) override;

private:
    void showDown(bool down);

    std::shared_ptr<DisplayObjectContainer> contents_;
    std::shared_ptr<DisplayObject> upSkin_;
    std::shared_ptr<DisplayObject> downSkin_;
    std::shared_ptr<TextField> caption_;
    bool enabled_ = true;
    bool down_ = false;
};

}  // namespace plat
