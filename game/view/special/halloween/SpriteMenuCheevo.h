#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/menu/SpriteMenuBackground.h"

class Cheevo;
class ListCheevo;
class SpecialDataHalloween;

// The Halloween event's achievements menu: one tab listing the event's achievements, those ready
// to collect first. Collect pays, starts the achievement over and saves in one step, then shows
// what it paid.
class SpriteMenuCheevo : public SpriteMenuBackground {
public:
    SpriteMenuCheevo(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, SpecialDataHalloween& data);

    const std::shared_ptr<ListCheevo>& list() const { return _list; }
    std::string typeName() const override { return "SpriteMenuCheevo"; }

    // The tap's collection, after the tap's own handling has ended (the card rebuilds on it).
    static void collect(Cheevo& cheevo);

private:
    std::vector<Cheevo*> _rgcheevo;
    std::shared_ptr<ListCheevo> _list;
};
