/*
 * Draws one row of the artifact shelves afresh at each commitData: the old children go, a board is
 * laid below the artifact squares, and each artifact gets a place that later receives its picture.
 * Pictures arrive through callbacks holding their sprite weakly, so one meant for an earlier
 * drawing is dropped. The row's height comes from fixed sizes and does not wait for them.
 */
#include "view/menu/ItemRendererArtifact.h"

#include "assets/AssetScale.h"
#include "data/artifacts/Kartifact.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/input/Touch.h"
#include "view/dialog/DlgUnlockArtifact.h"
#include "view/menu/ArtifactPictures.h"
#include "view/menu/BuildablePictures.h"

namespace {
double s() { return AssetScale::scale(); }
// Side of an artifact's square; at an asset scale of 2 it is 110 units, and the board is 25 high.
double dxArtifact() { return 220 / s(); }
double dyShelf() { return 50 / s(); }

// An artifact's place on the shelf: its whole square takes taps, whether its picture is in yet or not.
class ArtifactPlace : public plat::Sprite {
public:
    // Answers with the place itself, so the picture inside never becomes the target. The left and
    // top edges count as inside, the right and bottom ones do not.
    plat::DisplayObject* hitTest(plat::Point local) override {
        if (!isHitTestable()) return nullptr;
        return local.x >= 0 && local.y >= 0 && local.x < dxArtifact() && local.y < dxArtifact() ? this : nullptr;
    }
};

// A tap on an artifact shows it (not as a new find); a touch the list took for a scroll does not.
void openOnTap(plat::DisplayObject& artifact, const Kartifact& kartifact) {
    // Both are captured by reference: the listener belongs to the artifact itself, and the
    // kartifact must outlive it.
    artifact.addEventListener(plat::events::kTouch, [&artifact, &kartifact](plat::Event& e) {
        const plat::Touch* touch = static_cast<plat::TouchEvent&>(e).getTouch(artifact, plat::TouchPhase::Ended);
        if (!touch) return;
        // One untouchable ancestor is enough to ignore the tap.
        for (const plat::DisplayObject* p = artifact.parent(); p; p = p->parent())
            if (!p->touchable()) return;
        // The touch must also end inside the square, so sliding off before letting go opens
        // nothing.
        if (artifact.hitTest(touch->locationIn(artifact))) DlgUnlockArtifact::showFor(kartifact, false);
    });
}

// Puts the picture into its place once it arrives, unless the row was drawn anew meanwhile.
ArtifactPictures::Deliver into(const std::shared_ptr<plat::Sprite>& place, double width, double height) {
    std::weak_ptr<plat::Sprite> weak = place;
    return [weak, width, height](std::shared_ptr<plat::Image> image) {
        auto holder = weak.lock();
        if (!holder || !image || !holder->parent()) return;
        // Added before fitting, because fitCentred measures the picture in its parent.
        holder->addChild(image);
        BuildablePictures::fitCentred(*image, width, height, width / 2, height / 2);
    };
}
}  // namespace

void ItemRendererArtifact::commitData() {
    // Clearing comes before the item is checked, so a row without ItemArtifacts data ends up empty
    // and with no shelf.
    removeChildren(0, -1, true);
    _rgartifact.clear();
    _shelf = nullptr;
    const auto* item = dynamic_cast<const ItemArtifacts*>(data().get());
    if (!item) return;
    _shelf = std::make_shared<plat::Sprite>();
    _shelf->setName("artifactShelf");
    _shelf->setY(dxArtifact());
    addChild(_shelf);
    ArtifactPictures::getImage(item->fBottom ? ArtifactPictures::iassetShelfBottom : ArtifactPictures::iassetShelfMiddle,
                               false, [shelf = std::weak_ptr<plat::Sprite>(_shelf), width = item->width](
                                          std::shared_ptr<plat::Image> image) {
                                   auto holder = shelf.lock();
                                   if (!holder || !image || !holder->parent()) return;
                                   image->setWidth(width);
                                   image->setHeight(dyShelf());
                                   holder->addChild(image);
                               });
    const auto n = static_cast<double>(item->rgkartifact.size());
    for (std::size_t i = 0; i < item->rgkartifact.size(); ++i) {
        const Kartifact& kartifact = *item->rgkartifact[i];
        std::shared_ptr<plat::Sprite> place = std::make_shared<ArtifactPlace>();
        place->setName("artifact_" + kartifact.id());
        // Centres divide the width into n + 1 equal parts: three artifacts on a width of 800 stand
        // at 200, 400 and 600. Half a square is then taken off to get the left edge.
        place->setPosition((static_cast<double>(i) + 1) / (n + 1) * item->width - dxArtifact() / 2, 0);
        openOnTap(*place, kartifact);
        addChild(place);
        ArtifactPictures::getImage(kartifact.iasset(), !kartifact.fCollected(), into(place, dxArtifact(), dxArtifact()));
        _rgartifact.push_back(std::move(place));
    }
}

bool ItemRendererArtifact::autoSizeIfNeeded() {
    const auto* item = dynamic_cast<const ItemArtifacts*>(data().get());
    // Without an item the width is 0 but the height stays the same, 110 + 25 = 135 at an asset
    // scale of 2.
    return setSizeInternal(item ? item->width : 0, dxArtifact() + dyShelf());
}

void ItemRendererArtifact::disposeExtra() {
    // A picture still loading then finds its place gone or without a parent, and is dropped.
    removeChildren(0, -1, true);
    _rgartifact.clear();
}
