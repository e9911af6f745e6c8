/*
 * Draws a sheep that is placed from outside through showAt() and bleats on a repeating juggler
 * call until it is destroyed. The sprite carries the position and the inner picture the heading,
 * so turning never shifts the sheep.
 */
#include "view/special/halloween/SpriteSheep.h"

#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "platform/core/RandomSource.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "special/halloween/ClickModifierUfo.h"

SpriteSheep::SpriteSheep(const std::shared_ptr<plat::Texture>& texture, plat::Juggler& juggler)
    : _juggler(juggler), _picture(std::make_shared<plat::Image>(texture)) {
    setName("sheep");
    setTouchable(false);
    // Must come before the scaling, as width() includes the scale: a picture 50 wide needs pivot
    // 25, but at scale 2 this would give 50, its right edge.
    _picture->setPivot(_picture->width() / 2, _picture->height() / 2);
    _picture->setScale(scalePicture / AssetScale::scale());
    _picture->setTouchable(false);
    addChild(_picture);
    // A chance of 0.3 every 8 s makes about one bleat in 27 s.
    _callBleat = _juggler.repeatCall(secondsBleat, [] {
        if (plat::CosmeticRandom::unit() < chanceBleat)
            if (Ksound* bleat = KsoundMixed::SheepMixed.getRandom()) bleat->play();
    });
}

// Covers a sheep dropped without destroy(); the repeating call would otherwise go on bleating.
SpriteSheep::~SpriteSheep() {
    if (_callBleat) _callBleat->cancel();
}

void SpriteSheep::showAt(double x, double y, double heading) {
    setPosition(x, y);
    _picture->setRotation(heading);
}

void SpriteSheep::destroy(bool fFade) {
    if (_callBleat) _callBleat->cancel();
    _callBleat.reset();
    if (!fFade) {
        // The parent may hold the last reference, so no member is touched after this.
        removeFromParent(true);
        return;
    }
    auto fade = std::make_shared<plat::Tween>(shared_from_this(), secondsFade);
    fade->fadeTo(0).onComplete([weak = std::weak_ptr<plat::DisplayObject>(shared_from_this())] {
        if (auto sheep = weak.lock()) sheep->removeFromParent(true);
    });
    _juggler.add(fade);
}

SpriteSheepUfo::SpriteSheepUfo(const std::shared_ptr<plat::Texture>& texture, plat::Juggler& juggler, const SheepWorth& worth)
    : SpriteSheep(texture, juggler) {
    // Replaces the name "sheep" that the base constructor has just set.
    setName("sheepUfo");
    if (worth.fTinted) picture().setColor(worth.tint);
}
