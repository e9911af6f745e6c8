/*
 * Orders the achievements once in the constructor, keeps that order in _rgcheevo, and makes a row
 * item for each one. Each row wraps a SpriteCheevo card scaled to fit the row's background. A tap
 * on Collect travels from the card through the row to the collect function given to the list, or
 * to the default manager when none was given.
 */
#include "view/menu/ListCheevo.h"

#include <algorithm>
#include <unordered_map>

#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "platform/display/Sprite.h"
#include "view/SpriteCheevo.h"

ListCheevo::ListCheevo(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                       std::vector<Cheevo*>* rgcheevo, FunctionCollect functionCollect)
    : ListVH(assetman, context, width, height) {
    std::vector<Cheevo*> shown = Cheevo::cheevomanDefault().rgShow();
    // A reference to either list, so the sort below works on the caller's own vector when one is
    // given and on the local one otherwise.
    std::vector<Cheevo*>& rg = rgcheevo ? *rgcheevo : shown;
    // Ready to collect first, each group by list position.
    // Achievements outside the base game's list (an event's) all count as position 0.
    std::unordered_map<const Cheevo*, std::size_t> positions;
    const auto& all = Cheevo::cheevomanDefault().rg();
    for (std::size_t i = 0; i < all.size(); ++i) positions.emplace(all[i].get(), i);
    auto position = [&positions](const Cheevo* cheevo) {
        const auto found = positions.find(cheevo);
        return found == positions.end() ? std::size_t{0} : found->second;
    };
    // Ready ones at positions 7 and 5 and an unready one at 2 come out as 5, 7, 2. The sort is
    // stable, so those sharing position 0 keep the order they came in.
    std::stable_sort(rg.begin(), rg.end(), [&position](const Cheevo* a, const Cheevo* b) {
        if (a->fNeedsCollected() != b->fNeedsCollected()) return a->fNeedsCollected();
        return position(a) < position(b);
    });
    // A copy: later changes to the caller's vector do not reach the list.
    _rgcheevo = rg;
    if (!functionCollect) functionCollect = [](Cheevo& cheevo) { Cheevo::cheevomanDefault().collect(cheevo); };
    setItemRendererFactory([this, functionCollect = std::move(functionCollect)] {
        return std::make_shared<ItemRendererListCheevo>(_assetman, functionCollect);
    });
    initData();
}

void ListCheevo::initData() {
    for (Cheevo* cheevo : _rgcheevo) {
        auto item = std::make_shared<ItemCheevo>();
        item->cheevo = cheevo;
        _listcollection->add(std::move(item));
    }
}

// Matches by address, not by content. The entry also leaves _rgcheevo, or the next initData would
// bring the row back.
void ListCheevo::onRemoveCheevo(const Cheevo& cheevo) {
    for (std::size_t i = 0; i < _listcollection->length(); ++i) {
        const auto* item = dynamic_cast<const ItemCheevo*>(_listcollection->at(i).get());
        if (item && item->cheevo == &cheevo) {
            _listcollection->removeAt(i);
            std::erase(_rgcheevo, &cheevo);
            return;
        }
    }
}

ItemRendererListCheevo::ItemRendererListCheevo(AssetStore& assetman, ListCheevo::FunctionCollect functionCollect)
    : ItemRendererVH(assetman, false, false), _functionCollect(std::move(functionCollect)) {}

void ItemRendererListCheevo::build() {
    ItemRendererVH::build();
    // The card of an earlier build is disposed before the item is looked at, so a row without an
    // achievement ends up with no card.
    if (_card) _card->removeFromParent(true);
    _card.reset();
    const auto* item = dynamic_cast<const ItemCheevo*>(_dataPrev.get());
    if (!item || !item->cheevo) return;
    _card = std::make_shared<SpriteCheevo>(*item->cheevo,
                                           [collect = _functionCollect](SpriteCheevo&, Cheevo& cheevo) { collect(cheevo); });
    _card->hideBg();
    // The card fills the row's picture.
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // The smaller ratio keeps the whole card inside: a 1200 by 250 card in a 600 by 100 background
    // gets min(0.5, 0.4) = 0.4 and becomes 480 by 100. The height used below is read after
    // scaling, so the centring fits the drawn size.
    _card->setScale(std::min(bg.width / SpriteCheevo::width(), bg.height / SpriteCheevo::height()));
    _card->setPosition(bg.x, bg.y + (bg.height - _card->height()) / 2);
    _sprite->addChild(_card);
}

void ItemRendererListCheevo::disposeExtra() {
    if (_card) _card->removeFromParent(true);
    _card.reset();
    ItemRendererVH::disposeExtra();
}
