#include "view/special/halloween/SpriteSheep.h"

#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "special/halloween/ClickModifierUfo.h"

SpriteSheep::SpriteSheep(const std::shared_ptr<plat::Texture>& texture) : _picture(std::make_shared<plat::Image>(texture)) {
    setName("sheep");
    setTouchable(false);
    _picture->setPivot(_picture->width() / 2, _picture->height() / 2);
    _picture->setScale(scalePicture / AssetScale::scale());
    _picture->setTouchable(false);
    addChild(_picture);
}

void SpriteSheep::showAt(double x, double y, double heading) {
    setPosition(x, y);
    _picture->setRotation(heading);
}

void SpriteSheep::destroy(bool fFade, plat::Juggler& juggler) {
    if (!fFade) {
        removeFromParent(true);
        return;
    }
    auto fade = std::make_shared<plat::Tween>(shared_from_this(), secondsFade);
    fade->fadeTo(0).onComplete([weak = std::weak_ptr<plat::DisplayObject>(shared_from_this())] {
        if (auto sheep = weak.lock()) sheep->removeFromParent(true);
    });
    juggler.add(fade);
}

SpriteSheepUfo::SpriteSheepUfo(const std::shared_ptr<plat::Texture>& texture, const SheepWorth& worth) : SpriteSheep(texture) {
    setName("sheepUfo");
    if (worth.fTinted) picture().setColor(worth.tint);
}
