#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ListCollection.h"
#include "view/menu/ItemRendererList.h"

class Kartifact;

namespace plat {
class Sprite;
}

// A row item of the artifact shelves: up to three artifacts on one shelf.
struct ItemArtifacts : plat::ListItem {
    std::vector<Kartifact*> rgkartifact;
    // The last shelf stands on the floor.
    bool fBottom = false;
    double width = 0;
};

// One shelf board with its artifacts' pictures standing on it at equal spacing; an artifact not
// collected yet shows as its dark silhouette, and a tap on one opens its dialog. Every drawing
// reads the artifacts again, so a refresh shows the newly collected ones.
class ItemRendererArtifact : public ItemRendererList {
public:
    // Each artifact's place, named "artifact_" and its id, holding its picture once loaded.
    const std::vector<std::shared_ptr<plat::Sprite>>& rgartifact() const { return _rgartifact; }
    // The board, holding the middle or the bottom board's picture.
    const std::shared_ptr<plat::Sprite>& shelf() const { return _shelf; }
    std::string typeName() const override { return "ItemRendererArtifact"; }

protected:
    void commitData() override;
    bool autoSizeIfNeeded() override;
    void disposeExtra() override;

private:
    std::shared_ptr<plat::Sprite> _shelf;
    std::vector<std::shared_ptr<plat::Sprite>> _rgartifact;
};
