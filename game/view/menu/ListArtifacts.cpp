/*
 * Groups the menu's artifacts into shelves and shows each shelf as one list row. The constructor
 * sets the size and the renderer factory before initData fills the collection. Later changes go
 * through update, which refreshes the existing items and does not regroup them.
 */
#include "view/menu/ListArtifacts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/MainUITester.h"
#include "data/Player.h"
#include "data/artifacts/Kartifact.h"
#include "platform/app/Engine.h"
#include "view/menu/ItemRendererArtifact.h"

namespace {
plat::Juggler& frameJuggler() {
    // Thrown while the base class is being constructed, so without an engine no list comes into
    // being.
    if (!MainUITester::engine) throw std::logic_error("ListArtifacts: no display engine to scroll on");
    return MainUITester::engine->juggler();
}
}  // namespace

ListArtifacts::ListArtifacts(double width, double height)
    : plat::List(frameJuggler()), _listcollection(std::make_shared<plat::ListCollection>()) {
    // Each look may be the first with an artifact owned, which the first explanation waits for.
    addEventListener(plat::events::kAddedToStage, [](plat::Event&) { Player::inst().checkArtifactTutorial(); });
    // Must come before initData, which copies the view's width into each shelf.
    setSize(std::trunc(width), std::trunc(height));
    setVerticalScrollPolicy(plat::ScrollPolicy::Auto);
    setDataProvider(_listcollection);
    setItemRendererFactory([] { return std::make_shared<ItemRendererArtifact>(); });
    initData();
}

// Seven artifacts give shelves of 3, 3 and 1, and only the third has fBottom set. With no
// artifacts, no shelf is made.
void ListArtifacts::initData() {
    const auto& rgkartifact = Kartifact::rgMenu();
    for (std::size_t first = 0; first < rgkartifact.size(); first += cPerShelf) {
        auto item = std::make_shared<ItemArtifacts>();
        const std::size_t last = std::min(rgkartifact.size(), first + cPerShelf);
        item->rgkartifact.assign(rgkartifact.begin() + static_cast<std::ptrdiff_t>(first),
                                 rgkartifact.begin() + static_cast<std::ptrdiff_t>(last));
        item->fBottom = last == rgkartifact.size();
        item->width = viewWidth();
        _listcollection->add(std::move(item));
    }
}

void ListArtifacts::update() { _listcollection->updateAll(); }
