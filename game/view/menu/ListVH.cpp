/*
 * Runs a list on the juggler of its screen context, gives it an empty collection of its own and
 * refreshes it by an optional emptying followed by the virtual initData. Scrolling starts switched
 * off while the tutorial is enabled, and a tutorial listener turns it on later.
 */
#include "view/menu/ListVH.h"

#include <cmath>
#include <stdexcept>

#include "helpers/Tutorial.h"
#include "platform/display/DisplayObject.h"
#include "view/ScreenContext.h"
#include "view/menu/ItemVH.h"

namespace {
plat::Juggler& frameJuggler(const std::shared_ptr<ScreenContext>& context) {
    plat::Juggler* juggler = context ? context->juggler() : nullptr;
    if (!juggler) throw std::logic_error("ListVH: no display engine to scroll on");
    return *juggler;
}
}  // namespace

ListVH::ListVH(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height)
    : plat::List(frameJuggler(context)),
      _listcollection(std::make_shared<plat::ListCollection>()),
      _assetman(assetman),
      _self(std::make_shared<ListVH*>(this)) {
    setSize(std::trunc(width), std::trunc(height));
    setDataProvider(_listcollection);
    setVerticalScrollPolicy(Tutorial::fEnabled ? plat::ScrollPolicy::Off : plat::ScrollPolicy::Auto);
    // The listener holds a weak pointer to _self, so a call that comes after the list is destroyed
    // finds nothing to lock and does nothing.
    Tutorial::addListenerAlmostDone([weak = std::weak_ptr<ListVH*>(_self)] {
        if (auto self = weak.lock()) (*self)->setVerticalScrollPolicy(plat::ScrollPolicy::Auto);
    });
}

ListVH::~ListVH() = default;

void ListVH::update(bool fRemoveAll) {
    if (fRemoveAll) _listcollection->removeAll();
    initData();
}

void ListVH::initData() { throw std::logic_error("Override"); }

void ListVH::disposeListCollection() {
    for (const auto& item : _listcollection->items())
        if (auto* itemVH = dynamic_cast<ItemVH*>(item.get()); itemVH && itemVH->dobIcon) itemVH->dobIcon->dispose();
}
