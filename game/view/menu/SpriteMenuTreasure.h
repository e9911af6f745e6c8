#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/menu/SpriteMenuBackground.h"

class KlabelTabbar;
class ListArtifacts;
class ListMaps;
class ListTreasure;
class MapTreasure;
class SpriteClickTreasure;
class Treasure;

// The treasure menu: the chests held, under a filter by kind, each opening in the chest view; the
// treasure maps, nearest first; and the artifact shelves. The chests and maps tabs wait for the
// treasure-map ability. While callbackChooseMap is set the maps tab picks a map: its rows carry a
// check button that hands the map on, once; leaving the tab drops the callback uncalled.
class SpriteMenuTreasure : public SpriteMenuBackground {
public:
    using MapCallback = std::function<void(MapTreasure&)>;
    // Set while the menu picks a map.
    static inline MapCallback callbackChooseMap;

    SpriteMenuTreasure(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);
    ~SpriteMenuTreasure() override;
    void reinit() override;
    // Opens the maps tab as a picker that calls back with the chosen map.
    void selectMapsMenu(MapCallback callback);

    // Each none until its tab first shows.
    const std::shared_ptr<ListTreasure>& listTreasure() const { return _listTreasure; }
    const std::shared_ptr<ListMaps>& listMaps() const { return _listMaps; }
    const std::shared_ptr<ListArtifacts>& listArtifacts() const { return _listArtifacts; }
    // The chest opening view while it shows.
    const std::shared_ptr<SpriteClickTreasure>& spriteClickTreasure() const { return _spriteClickTreasure; }
    std::string typeName() const override { return "SpriteMenuTreasure"; }

private:
    void ensureBuilt();
    void showFirstTab();
    void selectTab(const KlabelTabbar& klabel);
    void onTabChange();
    void showTreasure();
    void showMaps();
    void showArtifacts();
    void onClickTreasure(Treasure& treasure);
    void onBackTreasure(Treasure& treasure);
    void dropClickTreasure();

    bool _fBuilt = false;
    std::shared_ptr<ListTreasure> _listTreasure;
    // The chest list with its filter above it.
    std::shared_ptr<plat::Sprite> _spriteTreasureTab;
    std::shared_ptr<ListMaps> _listMaps;
    std::shared_ptr<ListArtifacts> _listArtifacts;
    std::shared_ptr<SpriteClickTreasure> _spriteClickTreasure;
    std::shared_ptr<SpriteClickTreasure> _spriteClickTreasureLeft;
};
