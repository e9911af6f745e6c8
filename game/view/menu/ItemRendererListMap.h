#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"

namespace plat {
class TextField;
}
class MapTreasure;

// A row item of the maps list.
struct ItemMap : ItemVH {
    MapTreasure* map = nullptr;
    std::function<void()> onClose;
    // Whether the menu was picking a map when the row was made.
    bool fSelectable = false;
};

// A treasure map's row: the map picture and how far away the treasure lies. The row is no button;
// while the menu picks a map its check button hands the map to the picker and closes the menu.
class ItemRendererListMap : public ItemRendererVH {
public:
    explicit ItemRendererListMap(AssetStore& assetman);

    MapTreasure* map() const { return _map; }
    const std::shared_ptr<plat::TextField>& labelDistance() const { return _labelDistance; }
    const std::shared_ptr<plat::Button>& buttonChoose() const { return _buttonChoose; }
    std::string typeName() const override { return "ItemRendererListMap"; }

    static std::string stMeters(const MapTreasure& map);

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void disposeExtra() override;

private:
    void onChoose();

    MapTreasure* _map = nullptr;
    std::function<void()> _onClose;
    bool _fSelectable = false;
    std::shared_ptr<plat::TextField> _labelDistance;
    std::shared_ptr<plat::Button> _buttonChoose;
};
