#pragma once
#include <memory>

#include "platform/ui/List.h"

class AssetStore;
struct ScreenContext;

// The scrolling list of the menus and dialogs: its own item collection, rows stacked vertically,
// scrolling vertically when the rows are taller than the list. While the tutorial runs when it is
// made, the player cannot scroll it until the tutorial's last step. Subclasses fill it in initData
// and set a row factory that makes their row class. It scrolls on the engine of the context it is
// made for, the one of the menu, page or dialog that shows it.
class ListVH : public plat::List {
public:
    // Width and height are whole units (fractions are cut). Throws std::logic_error for a
    // context without an engine, where nothing could scroll.
    ListVH(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height);
    ~ListVH() override;

    // How menus refresh their lists: empties the collection (unless told not to), then fills it.
    virtual void update(bool fRemoveAll = true);
    // Fills the collection; the base throws std::logic_error("Override").
    virtual void initData();
    // Disposes the icon of every item that has one.
    virtual void disposeListCollection();

    const std::shared_ptr<plat::ListCollection>& listcollection() const { return _listcollection; }
    std::string typeName() const override { return "ListVH"; }

protected:
    std::shared_ptr<plat::ListCollection> _listcollection;
    AssetStore& _assetman;

private:
    // What the tutorial's one-shot listener reaches the list through; cleared when the list goes.
    std::shared_ptr<ListVH*> _self;
};
