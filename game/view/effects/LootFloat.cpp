/*
 * Turns a description of a found item into a display object and animates it from where it was
 * found to its place in the HUD. show() asks the loot for its picture, buildDob() makes the
 * object, the caller's function places it, addFloatTween() bobs it and fly() carries it off.
 * Pictures may arrive later, so each step is a callback of the one before and checks again that
 * the object is still there. The static sources, when set, stand in for the asset sets.
 */
#include "view/effects/LootFloat.h"

#include <numbers>
#include <utility>

#include "app/MainUITester.h"
#include "assets/AssetBlockChests.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/artifacts/Kartifact.h"
#include "data/Kfont.h"
#include "data/mine/Kmine.h"
#include "data/treasure/Loot.h"
#include "special/Kspecialevent.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "view/DobDailyStone.h"
#include "view/ResourceIcon.h"
#include "view/TextFieldVH.h"
#include "view/WorkerPicture.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/menu/ArtifactPictures.h"
#include "view/menu/BuildablePictures.h"

namespace {

// Null while there is no engine; the callers then skip the animation and go straight to its end.
plat::Juggler* juggler() { return MainUITester::engine ? &MainUITester::engine->juggler() : nullptr; }

std::shared_ptr<plat::DisplayObject> nameLabel(const std::string& name) {
    return DisplayH::makeTextFieldSmall(name, 90 / AssetScale::scale(), Kfont::KoriganBold);
}

// A picture of a set, at the scale asked for, unless the tests hand their own.
void setPicture(AssetBlock& block, int index, const AssetScale& scale, LootFloat::DobCallback callback) {
    if (LootFloat::pictureSource) {
        LootFloat::pictureSource(block, index, std::move(callback));
        return;
    }
    block.getImage(index, scale, false,
                   [callback = std::move(callback)](std::shared_ptr<plat::Image> image) { callback(std::move(image)); });
}

void stonePicture(int index, bool fAnimated, LootFloat::DobCallback callback) {
    // A set pictureSource also catches animated stones, so the composed sprite is never asked for
    // then.
    if (!fAnimated || LootFloat::pictureSource) {
        setPicture(AssetBlockStones::current(), index, AssetScale::Medium, std::move(callback));
        return;
    }
    AssetBlockStones& stones = AssetBlockStones::inst();
    // The time stones' gears and arms turn only in the composed picture.
    stones.getFullSprite(index, AssetScale::Medium, false,
                         [callback = std::move(callback)](std::shared_ptr<plat::Sprite> sprite) { callback(std::move(sprite)); });
}

void workerPicture(const Kworker& kworker, LootFloat::DobCallback callback) {
    if (LootFloat::workerSource) {
        LootFloat::workerSource(kworker, std::move(callback));
        return;
    }
    WorkerPicture::get(kworker, [callback = std::move(callback)](std::shared_ptr<plat::Texture> texture) {
        // A missing texture is passed on as a null picture, for which show() places nothing.
        callback(texture ? std::make_shared<plat::Image>(std::move(texture)) : nullptr);
    });
}

// Flies the picture from where it floats to `end`, given in stage units.
void fly(const std::shared_ptr<plat::DisplayObject>& dob, LootPoint end) {
    plat::DisplayObject* parent = dob->parent();
    plat::Juggler* j = juggler();
    // Without a parent there is no space to fly in, and without a juggler no time, so the picture
    // is taken away at once.
    if (!parent || !j) {
        dob->removeFromParent(true);
        return;
    }
    // The end point is a fraction of the stage: 0.9 of a stage 1000 wide is 900. The tween moves
    // the object in its parent's space, hence the conversion.
    const plat::Point target =
        parent->globalToLocal({end.xOfWidth * StageHelper::stageWidth(), end.yOfHeight * StageHelper::stageHeight()});
    auto flight = std::make_shared<plat::Tween>(dob, LootFloat::secondsFly, plat::transitions::easeInOut);
    flight->moveTo(target.x, target.y)
        .rotateTo(std::numbers::pi / 4)
        .scaleTo(LootFloat::scaleFlown)
        .onComplete([weak = std::weak_ptr<plat::DisplayObject>(dob)] {
            // The weak pointer lets the tween finish harmlessly when the object has gone
            // meanwhile.
            if (auto flown = weak.lock()) flown->removeFromParent(true);
        });
    j->add(flight);
}

}  // namespace

void LootFloat::show(const Loot& loot, int cRepeatFloat, const DobCallback& place) {
    // The end point and the name are read now and captured by value, as is `place`, so the
    // callbacks below do not need the loot itself.
    const LootPoint end = loot.getPointTweenEnd();
    loot.getDob([end, cRepeatFloat, place, name = loot.getName()](const LootPicture& picture) {
        buildDob(picture, name, [end, cRepeatFloat, place](std::shared_ptr<plat::DisplayObject> dob) {
            if (!dob) return;
            place(dob);
            // If `place` did not put the object into a container, nothing is animated.
            if (!dob->parent()) return;
            std::weak_ptr<plat::DisplayObject> weak = dob;
            addFloatTween(dob, [weak, end] {
                // The owner may have disposed of the object during the bobbing; then there is no
                // flight.
                if (auto floated = weak.lock(); floated && !floated->isDisposed()) fly(floated, end);
            }, cRepeatFloat);
        });
    });
}

// Each case either hands the callback on and returns, or breaks to the name label at the end. The
// callback is moved only on paths that return, so it is still whole when the label needs it. A new
// case must keep to this, or the callback would run twice or be empty.
void LootFloat::buildDob(const LootPicture& picture, const std::string& name, DobCallback callback) {
    using Kind = LootPicture::Kind;
    switch (picture.kind) {
    case Kind::Stone: {
        const auto tint = picture.tint;
        stonePicture(picture.index, false, [tint, callback = std::move(callback)](std::shared_ptr<plat::DisplayObject> dob) {
            // The tint reaches only a plain image; a null or composed object passes through
            // unchanged.
            if (auto* image = dynamic_cast<plat::Image*>(dob.get()); image && tint) image->setColor(*tint);
            callback(std::move(dob));
        });
        return;
    }
    case Kind::StoneAnimated:
        stonePicture(picture.index, true, std::move(callback));
        return;
    case Kind::Texture: {
        // The running event's own pictures first: its rewards name them.
        const Kspecialevent* event = Kspecialevent::current;
        auto texture = event && event->assetmanUI ? event->assetmanUI->getTexture(picture.texture) : nullptr;
        // Without a running event, or when its set has no such texture, the menu's texture is
        // taken.
        callback(std::make_shared<plat::Image>(texture ? texture : DisplayH::menuTexture(picture.texture)));
        return;
    }
    case Kind::ResourceLabel:
        // The description's data is optional: a label without its resource falls through to the
        // item's name, and the other kinds below treat a missing entry likewise.
        if (picture.kresource) {
            const double S = AssetScale::scale();
            callback(std::make_shared<TextFieldVH>(
                TextFieldVH::getStResourceIcon(*picture.kresource, false, false, picture.value, "right"), 700 / S,
                130 / S, Kfont::KoriganBoldBitmap, 0xFFFFFF));
            return;
        }
        break;
    case Kind::DailyReward:
        callback(DobDailyStone::create(picture.index));
        return;
    case Kind::Chest:
        if (chestSource) {
            chestSource(picture.index, picture.cLock, std::move(callback));
            return;
        }
        AssetBlockChests::inst().getSpriteWithLocks(
            picture.index, AssetScale::Medium, picture.cLock,
            [callback = std::move(callback)](std::shared_ptr<plat::Sprite> sprite) { callback(std::move(sprite)); });
        return;
    case Kind::Map: {
        const auto tint = picture.tint;
        auto tinted = [tint, callback = std::move(callback)](std::shared_ptr<plat::DisplayObject> dob) {
            if (auto* image = dynamic_cast<plat::Image*>(dob.get()); image && tint) image->setColor(*tint);
            callback(std::move(dob));
        };
        setPicture(AssetBlockCity::inst(), AssetBlockCity::iassetMap, AssetScale::Medium, std::move(tinted));
        return;
    }
    case Kind::Silhouette:
        if (picture.kbuildable) {
            BuildablePictures::getSilhouette(*picture.kbuildable, 0, AssetScale::Medium, std::move(callback));
            return;
        }
        break;
    case Kind::ResourceIcon:
        if (picture.kresource) {
            ResourceIcon::get(*picture.kresource, picture.fBackground, [callback = std::move(callback)](auto icon) {
                callback(std::move(icon));
            });
            return;
        }
        break;
    case Kind::Label:
        callback(
            DisplayH::makeTextFieldSmall(picture.text, picture.sizeFont / AssetScale::scale(), Kfont::KoriganBold));
        return;
    case Kind::Buildable:
        if (picture.kbuildable) {
            setPicture(BuildablePictures::assetblock(*picture.kbuildable), picture.index, AssetScale::Medium,
                       std::move(callback));
            return;
        }
        break;
    case Kind::Mine:
        if (picture.kmine) {
            setPicture(SpriteBackgroundMine::pictures(), picture.kmine->valueAsset(), AssetScale::Small,
                       std::move(callback));
            return;
        }
        break;
    case Kind::Worker:
        if (picture.kworker) {
            workerPicture(*picture.kworker, std::move(callback));
            return;
        }
        break;
    case Kind::Artifact:
        if (picture.kartifact) {
            setPicture(ArtifactPictures::assetblock(), picture.kartifact->iasset(), AssetScale::Medium,
                       std::move(callback));
            return;
        }
        break;
    // Has no picture here and is shown by name.
    case Kind::Blueprint:
        break;
    }
    callback(nameLabel(name));
}

void LootFloat::addFloatTween(const std::shared_ptr<plat::DisplayObject>& dob, std::function<void()> onComplete,
                              int cRepeat, bool fFadeIn) {
    plat::Juggler* j = juggler();
    // Leaves before the alpha is set to 0, so an object that cannot be animated stays visible. No
    // legs at all also counts as done at once.
    if (!j || cRepeat <= 0) {
        if (onComplete) onComplete();
        return;
    }
    if (fFadeIn) {
        dob->setAlpha(0);
        auto fade = std::make_shared<plat::Tween>(dob, secondsFadeIn);
        fade->fadeTo(1);
        // The fade runs beside the bobbing and ends at 0.5 s, before the first leg does at 0.7 s.
        j->add(fade);
    }
    auto bob = std::make_shared<plat::Tween>(dob, secondsFloatLeg, plat::transitions::easeInOut);
    // Every second leg runs backwards: 8 legs are four up and four down in 5.6 s and end where
    // they began, while an odd count ends at the top. At asset scale 2 the rise is 100 / 2 = 50.
    bob->moveTo(dob->x(), dob->y() - dyFloat / AssetScale::scale()).setRepeatCount(cRepeat).setReverse(true);
    if (onComplete) bob->onComplete(std::move(onComplete));
    j->add(bob);
}
