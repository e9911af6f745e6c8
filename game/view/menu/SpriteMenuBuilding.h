#pragma once
#include <memory>

#include "view/menu/SpriteMenuBackground.h"

class Kbuildable;
class Kbuildcat;
class ListKbuildableCat;
class SpriteBuildingData;

// The build menu: one tab per building category listing its kinds; a kind chosen replaces the
// list with the kind's page, whose Back brings the list back. The list and the page are made once
// and kept, and the tab chosen stays from one opening to the next.
class SpriteMenuBuilding : public SpriteMenuBackground {
public:
    SpriteMenuBuilding(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);

    // Each later opening shows the list again, except while the tutorial waits for the refining tab.
    void reinit() override;
    // Shows the kind's page at that level, on its category's tab when the menu has one.
    void linkToBuild(const Kbuildable* kbuildable, int level = 0);

    const std::shared_ptr<ListKbuildableCat>& listKbuildableCat() const { return _list; }
    const std::shared_ptr<SpriteBuildingData>& spriteBuildingData() const { return _spriteData; }
    std::string typeName() const override { return "SpriteMenuBuilding"; }

private:
    void ensureBuilt();
    const Kbuildcat& kbuildcatSelected() const;
    void showList(const Kbuildcat& kbuildcat);
    // The content shown drawn again as things stand now, the same page or list.
    void redrawContent();
    void choose(const Kbuildable& kbuildable, int level);
    void showContent(const std::shared_ptr<plat::DisplayObject>& dob);

    bool _fBuilt = false;
    std::shared_ptr<ListKbuildableCat> _list;
    std::shared_ptr<SpriteBuildingData> _spriteData;
};
