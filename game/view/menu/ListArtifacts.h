#pragma once
#include <memory>
#include <string>

#include "platform/ui/List.h"

// The artifact shelves: the menu's artifacts three to a shelf, the last shelf on the floor.
// Refreshing redraws the shelves in place.
class ListArtifacts : public plat::List {
public:
    ListArtifacts(double width, double height);
    void update();

    const std::shared_ptr<plat::ListCollection>& listcollection() const { return _listcollection; }
    std::string typeName() const override { return "ListArtifacts"; }

    static constexpr std::size_t cPerShelf = 3;

private:
    void initData();

    std::shared_ptr<plat::ListCollection> _listcollection;
};
