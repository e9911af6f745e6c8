#include "view/menu/ItemRendererArtifact.h"

#include "assets/AssetScale.h"
#include "data/artifacts/Kartifact.h"
#include "platform/display/Quad.h"

namespace {
double s() { return AssetScale::scale(); }
double dxArtifact() { return 220 / s(); }
double dyShelf() { return 50 / s(); }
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
        artifact->setName("artifact_" + kartifact.name());
        artifact->setPosition((static_cast<double>(i) + 1) / (n + 1) * item->width - dxArtifact() / 2, 0);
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
