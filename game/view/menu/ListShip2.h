#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/ui/ListCollection.h"
#include "view/menu/ItemRendererList.h"
#include "view/menu/ListVH.h"

class Kship;
struct ScreenContext;
class SpriteShipDataSingle;
class SpriteShipMenuSmall;
namespace plat {
class Sprite;
class TextField;
class ToggleGroup;
}  // namespace plat

// A row of the ships grid: one or two ship kinds, and the group every slot of the grid joins.
struct ItemShipRow : plat::ListItem {
    std::vector<Kship*> rgkship;
    std::shared_ptr<plat::ToggleGroup> togglegroup;
};

// One row of the ships grid: per kind its title ("????" while the kind is locked or hidden) and a
// slot for each ship it allows, the player's ships first. It keeps its titles and slots and only
// points them at the current ships, unless the kinds or their slot counts changed.
class ItemRendererShipRow : public ItemRendererList {
public:
    ItemRendererShipRow(double width, std::function<void(Kship&)> functionScrollTo);

    // Empty for a kind the row does not show.
    const std::vector<std::shared_ptr<SpriteShipMenuSmall>>& slots(const Kship& kship) const;
    const std::shared_ptr<plat::TextField>& label(const Kship& kship) const;
    const std::vector<Kship*>& rgkship() const { return _rgkship; }
    std::string typeName() const override { return "ItemRendererShipRow"; }

protected:
    void initialize() override;
    void commitData() override;
    bool autoSizeIfNeeded() override;

private:
    void build();
    void buildSpriteRow(Kship& kship, double dxColumn);
    void setTitle(Kship& kship);

    std::vector<Kship*> _rgkship;
    double _width;
    std::shared_ptr<plat::Sprite> _sprite;
    std::shared_ptr<plat::DisplayObject> _spacer;
    std::shared_ptr<plat::ToggleGroup> _togglegroup;
    std::function<void(Kship&)> _functionScrollTo;
    std::map<const Kship*, std::vector<std::shared_ptr<SpriteShipMenuSmall>>> _mpkship_rgspriteShip;
    std::map<const Kship*, std::shared_ptr<plat::TextField>> _mpkship_label;
};

// The ships menu's grid: every base ship kind, one or two to a row, with a slot for each ship the
// kind allows. Picking a slot puts the ship's panel in the grid's place; the panel's Back and its
// close action bring the grid back, scrolled to the top with nothing picked, as does every
// opening of the menu. A ship's panel switches scenes on the screen manager of the context the
// grid was made for.
class ListShip2 : public ListVH {
public:
    ListShip2(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height);
    ~ListShip2() override;

    // Eases the row of the kind into view.
    void scrollTo(const Kship& kship);
    void close();
    void initData() override;
    void dispose() override;

    const std::shared_ptr<plat::ToggleGroup>& toggleGroup() const { return _togglegroup; }
    // Null until a slot is first picked.
    const std::shared_ptr<SpriteShipDataSingle>& spriteMenu() const { return _spriteMenu; }
    std::string typeName() const override { return "ListShip2"; }

private:
    void onPick();

    // Held weakly: the context's HUD holds the menu that holds the grid.
    std::weak_ptr<ScreenContext> _context;
    std::shared_ptr<plat::ToggleGroup> _togglegroup;
    std::shared_ptr<SpriteShipDataSingle> _spriteMenu;
    plat::ScopedListener _listenChange, _listenAdded;
};
