#include "view/menu/ItemRendererArtifact.h"

#include "assets/AssetScale.h"
#include "data/artifacts/Kartifact.h"
#include "platform/display/Quad.h"
#include "platform/input/Touch.h"
#include "view/dialog/DlgUnlockArtifact.h"

namespace {
double s() { return AssetScale::scale(); }
double dxArtifact() { return 220 / s(); }
double dyShelf() { return 50 / s(); }

// A tap on an artifact shows it (not as a new find); a touch the list took for a scroll does not.
void openOnTap(plat::Quad& artifact, const Kartifact& kartifact) {
    artifact.addEventListener(plat::events::kTouch, [&artifact, &kartifact](plat::Event& e) {
        const plat::Touch* touch = static_cast<plat::TouchEvent&>(e).getTouch(artifact, plat::TouchPhase::Ended);
        if (!touch) return;
        for (const plat::DisplayObject* p = artifact.parent(); p; p = p->parent())
            if (!p->touchable()) return;
        if (artifact.hitTest(touch->locationIn(artifact))) DlgUnlockArtifact::showFor(kartifact, false);
    });
}
}  // namespace

void ItemRendererArtifact::commitData() {
    removeChildren(0, -1, true);
    _rgartifact.clear();
    _shelf = nullptr;
    const auto* item = dynamic_cast<const ItemArtifacts*>(data().get());
    if (!item) return;
    _shelf = std::make_shared<plat::Quad>(item->width, dyShelf(), item->fBottom ? colorShelfBottom : colorShelf);
    _shelf->setName("artifactShelf");
    _shelf->setY(dxArtifact());
    addChild(_shelf);
    const auto n = static_cast<double>(item->rgkartifact.size());
    for (std::size_t i = 0; i < item->rgkartifact.size(); ++i) {
        const Kartifact& kartifact = *item->rgkartifact[i];
        auto artifact = std::make_shared<plat::Quad>(dxArtifact(), dxArtifact(),
                                                     kartifact.fCollected() ? colorCollected : colorUncollected);
        artifact->setName("artifact_" + kartifact.id());
        artifact->setPosition((static_cast<double>(i) + 1) / (n + 1) * item->width - dxArtifact() / 2, 0);
        openOnTap(*artifact, kartifact);
        addChild(artifact);
        _rgartifact.push_back(std::move(artifact));
    }
}

bool ItemRendererArtifact::autoSizeIfNeeded() {
    const auto* item = dynamic_cast<const ItemArtifacts*>(data().get());
    return setSizeInternal(item ? item->width : 0, dxArtifact() + dyShelf());
}

void ItemRendererArtifact::disposeExtra() {
    removeChildren(0, -1, true);
    _rgartifact.clear();
}
