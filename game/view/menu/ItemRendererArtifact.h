#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ListCollection.h"
#include "view/menu/ItemRendererList.h"

class Kartifact;

namespace plat {
class Quad;
}

// A row item of the artifact shelves: up to three artifacts on one shelf.
struct ItemArtifacts : plat::ListItem {
    std::vector<Kartifact*> rgkartifact;
    // The last shelf stands on the floor.
    bool fBottom = false;
    double width = 0;
};

// One shelf with its artifacts standing on it at equal spacing; an artifact not collected yet is
// black, and a tap on one opens its dialog. Every drawing reads the artifacts again, so a refresh
// shows the newly collected ones.
class ItemRendererArtifact : public ItemRendererList {
public:
    const std::vector<std::shared_ptr<plat::Quad>>& rgartifact() const { return _rgartifact; }
    const std::shared_ptr<plat::Quad>& shelf() const { return _shelf; }
    std::string typeName() const override { return "ItemRendererArtifact"; }

    static constexpr std::uint32_t colorShelf = 0x8B5A2B, colorShelfBottom = 0x5C3A1E;
    static constexpr std::uint32_t colorUncollected = 0x000000, colorCollected = 0xC9A227;

protected:
    void commitData() override;
    bool autoSizeIfNeeded() override;
    void disposeExtra() override;

private:
    std::shared_ptr<plat::Quad> _shelf;
    std::vector<std::shared_ptr<plat::Quad>> _rgartifact;
};
