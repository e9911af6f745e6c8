/*
 * Fills a list with one item per monster and supplies the row pictures, each drawn once per
 * monster and kept as a texture. A row asks through its item's functionDobIcon, which leads to
 * picture(); the first request starts the figure source, later ones wait for it or use the kept
 * texture. By default drawFigure() is that source: it loads the figure, poses it and renders it to
 * a texture. Every delivery then makes its own image with the monster's current tint.
 */
#include "view/special/halloween/ListMonster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "platform/armature/Armature.h"
#include "platform/display/Image.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Texture.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterFigure.h"
#include "view/special/halloween/AssetBlockSkeletonHalloween.h"
#include "view/special/halloween/ItemRendererMonster.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"

namespace {

// The figure stands this long in its pose before it is stilled, so the head it was given shows.
constexpr double secondsPose = 0.01;

// The figure's container drawn from the corner of the figure's own bounding box (the room the
// container keeps around it left out), as large as fits the icon box (the box narrower by the
// root's horizontal factor, which the row's image stretches back).
std::shared_ptr<plat::Texture> snapshot(plat::Sprite& container, const plat::Rect& bounds) {
    // Empty bounds would divide by zero below; the null texture simply leaves the row without a
    // picture.
    if (bounds.width <= 0 || bounds.height <= 0) return nullptr;
    const double box = MonsterFigure::sizeIconBox / AssetScale::scale();
    // With a box of 200 and a horizontal factor of 1.25 the width allowed is 160, so a figure of
    // 320 by 200 is drawn at 0.5, as 160 by 100.
    const double scale = std::min(box / MainUITester::scaleX / bounds.width, box / bounds.height);
    // Rounded up so that a fraction of a pixel is not cut off, and at least 1 so that a tiny
    // figure still gets a surface.
    const int width = std::max(1, static_cast<int>(std::ceil(bounds.width * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(bounds.height * scale)));
    const plat::Matrix toSurface = plat::Matrix::scaling(scale, scale) * plat::Matrix::translation(-bounds.x, -bounds.y);
    auto source = plat::TextureSource::fromSurface(plat::renderToSurface(container, width, height, toSurface));
    if (!source) return nullptr;
    return plat::Texture::fromSource(*source);
}

}  // namespace

// The figure may arrive later, and the monster is captured by reference, so it has to live until
// then. A missing sprite is answered with null, not silence, so that whoever waits can finish.
void ListMonster::drawFigure(const Kmonster& kmonster, TextureCallback callback) {
    auto draw = [&kmonster, callback = std::move(callback)](std::shared_ptr<plat::Sprite> sprite) {
        if (!sprite) return callback(nullptr);
        auto figure = std::dynamic_pointer_cast<plat::Armature>(sprite->getChildByName(AssetBlockSkeleton::figureName));
        if (figure) {
            if (&kmonster == &Kmonster::Alien() || &kmonster == &Kmonster::Orvid())
                SpriteBackgroundMonster::switchSkinAlien(kmonster, *figure);
            figure->advanceTime(secondsPose);
            figure->stop();
        }
        // Without a named figure the whole sprite's bounds are used. The snapshot has to be taken
        // before the sprite is disposed.
        callback(snapshot(*sprite, figure ? figure->getBounds(sprite.get()) : sprite->getBounds(sprite.get())));
        sprite->dispose();
    };
    if (SpriteBackgroundMonster::figureSource) return SpriteBackgroundMonster::figureSource(kmonster, std::move(draw));
    AssetBlockSkeletonHalloween::forMonster(kmonster).getFullSprite(0, AssetScale::Small, false, std::move(draw));
}

// _rgkmonster is initialized from _fGiven and moves the parameter away, so _fGiven has to be
// declared, and thus initialized, before it. An empty set means the full roster.
ListMonster::ListMonster(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width,
                         double height, ChooseCallback callbackChoose, std::shared_ptr<plat::Texture> textureFighter,
                         FigureSource figureSource, std::vector<Kmonster*> rgkmonster)
    : ListVH(assetman, context, width, height),
      _figureSource(std::move(figureSource)),
      _fGiven(!rgkmonster.empty()),
      _rgkmonster(_fGiven ? std::move(rgkmonster) : Kmonster::rg()) {
    setItemRendererFactory([this, callbackChoose = std::move(callbackChoose), textureFighter = std::move(textureFighter)] {
        return std::make_shared<ItemRendererMonster>(_assetman, callbackChoose, textureFighter, *this);
    });
    initData();
}

void ListMonster::initData() {
    for (Kmonster* kmonster : _rgkmonster) {
        // Only the full roster is filtered; a set given by the caller is listed whole.
        if (!_fGiven && !kmonster->fShow()) continue;
        auto item = std::make_shared<ItemMonster>();
        item->kmonster = kmonster;
        item->text = kmonster->name();
        item->functionDobIcon = [this, kmonster](ItemVH::Deliver deliver) { picture(*kmonster, std::move(deliver)); };
        _listcollection->add(std::move(item));
    }
}

void ListMonster::picture(const Kmonster& kmonster, ItemVH::Deliver deliver) {
    auto shown = [&kmonster, deliver = std::move(deliver)](const std::shared_ptr<plat::Texture>& texture) {
        // A figure that could not be drawn delivers nothing.
        if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
        auto image = std::make_shared<plat::Image>(texture);
        image->setName("monsterPicture");
        const double box = MonsterFigure::sizeIconBox / AssetScale::scale();
        const double scale = std::min(box / MainUITester::scaleX / texture->width(), box / texture->height());
        image->setScale(scale);
        // A texture of 160 by 100, in a box of 200 with a factor of 1.25, keeps scale 1 in height
        // and is stretched to 200 in width, undoing the narrowing of snapshot().
        image->setScaleX(scale * MainUITester::scaleX);
        const MonsterTint tint = kmonster.tint();
        // The tint goes on the image and not into the texture, so one kept texture serves a
        // monster before and after its look changes.
        image->setColor(tint.rgb);
        image->setAlpha(tint.alpha);
        deliver(std::move(image));
    };
    // An entry is in one of three states: absent, waiting for its texture, or arrived. Only an
    // absent one starts the source.
    auto& kept = _mptexture[&kmonster];
    if (kept && kept->fArrived) return shown(kept->texture);
    if (kept) return kept->rgwaiting.push_back(std::move(shown));
    kept = std::make_shared<Kept>();
    // Queued before the source is called, since the source may answer at once and would then find
    // nobody waiting.
    kept->rgwaiting.push_back(std::move(shown));
    // The weak hold lets a texture that arrives after the entry is gone fall away together with
    // its waiting rows.
    _figureSource(kmonster, [weak = std::weak_ptr<Kept>(kept)](std::shared_ptr<plat::Texture> texture) {
        const auto arrived = weak.lock();
        if (!arrived || arrived->fArrived) return;
        arrived->texture = std::move(texture);
        // Set for a null texture too, so a failed figure is not requested again by this list.
        arrived->fArrived = true;
        // The queue is emptied before the callbacks run, so a request made from inside one does
        // not alter the vector being walked; it finds the entry arrived and is served at once.
        for (auto& waiting : std::exchange(arrived->rgwaiting, {})) waiting(arrived->texture);
    });
}
