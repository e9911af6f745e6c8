#pragma once
#include <memory>

#include "data/NotMan.h"
#include "platform/display/Sprite.h"

namespace plat {
class TextField;
class Texture;
}  // namespace plat

// The red badge with a white rim that tells the player something waits behind a button. A count
// badge shows its number and hides while it is 0; the "!" form (buildSpriteGeneric) has no count
// and stays until removed. Every badge of either form draws the one shared picture. Badges never
// take touches, so a tap on one reaches its button. A badge is read whole, as a sign
// (setDrawnText), so the layout check finds one cut at the stage's edge or hidden under a picture.
class SpriteNotify : public plat::Sprite, public NotifyBadge {
public:
    explicit SpriteNotify(int cNotify = 0);
    static std::shared_ptr<plat::Sprite> buildSpriteGeneric();
    // The shared picture, drawn on first use.
    static const std::shared_ptr<plat::Texture>& textureBg();

    // The label shows c; the stored count and the visibility stay.
    void setLabel(int c);
    void setCNotify(int c) { _cNotify = c; }
    int cNotify() const { return _cNotify; }
    void addNotify();
    void removeNotify();
    void removeAllNotify() override;
    const std::shared_ptr<plat::TextField>& labelNotify() const { return _labelNotify; }

    // What the notification manager drives the badge with.
    void setNumber(int c) override { setLabel(c); }
    void setVisible(bool f) override { plat::Sprite::setVisible(f); }

    std::string typeName() const override { return "SpriteNotify"; }

private:
    std::shared_ptr<plat::TextField> _labelNotify;
    int _cNotify = 0;
};
