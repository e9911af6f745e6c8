/*
 * Draws the ship kinds as rows of slots and swaps that grid for a single ship's panel when a slot
 * is picked. The slots of all rows join one toggle group, whose change event runs onPick(); that
 * shows the panel, a sibling of the grid, and hides the grid. close() reverses this and hands the
 * rows their items again, which takes them through commitData() and build() to bring titles and
 * slots up to date. The panel is made at the first pick and reused afterwards.
 */
#include "view/menu/ListShip2.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/building/BuildPhase.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/ToggleGroup.h"
#include "view/TutorialArrow.h"
#include "view/menu/SpriteShipDataSingle.h"
#include "view/menu/SpriteShipMenuSmall.h"

namespace {

// Sizes are divided by this scale, so a row height of 480 becomes 240 at scale 2.
double s() { return AssetScale::scale(); }

constexpr double heightRowMin = 480;
constexpr double dySlots = 80;

bool fTitleHidden(const Kship& kship) { return kship.getBuildPhaseAt(0)->fLocked() || kship.fHidden(); }

std::vector<Ship*> shipsOf(const Kship& kship) {
    std::vector<Ship*> ships;
    // The order of findShips() is kept, because a ship's index here is the index of its slot.
    for (Building* building : Player::inst().findShips(kship))
        if (auto* ship = dynamic_cast<Ship*>(building)) ships.push_back(ship);
    return ships;
}

}  // namespace

ItemRendererShipRow::ItemRendererShipRow(double width, std::function<void(Kship&)> functionScrollTo)
    : _width(width), _functionScrollTo(std::move(functionScrollTo)) {
    setPadding(0);
}

void ItemRendererShipRow::initialize() {
    _sprite = std::make_shared<plat::Sprite>();
    // Keeps a row from being lower than a slot with its title.
    _spacer = std::make_shared<plat::Quad>(1, heightRowMin / s(), 0x000000);
    _spacer->setAlpha(0);
    _spacer->setTouchable(false);
    _sprite->addChild(_spacer);
    addChild(_sprite);
}

const std::vector<std::shared_ptr<SpriteShipMenuSmall>>& ItemRendererShipRow::slots(const Kship& kship) const {
    static const std::vector<std::shared_ptr<SpriteShipMenuSmall>> none;
    const auto it = _mpkship_rgspriteShip.find(&kship);
    return it == _mpkship_rgspriteShip.end() ? none : it->second;
}

const std::shared_ptr<plat::TextField>& ItemRendererShipRow::label(const Kship& kship) const {
    static const std::shared_ptr<plat::TextField> none;
    const auto it = _mpkship_label.find(&kship);
    return it == _mpkship_label.end() ? none : it->second;
}

void ItemRendererShipRow::commitData() {
    // Always: a refresh of the grid hands every row its item again to point its slots at the
    // current ships.
    const auto* item = dynamic_cast<const ItemShipRow*>(data().get());
    if (!item) return;
    _togglegroup = item->togglegroup;
    if (item->rgkship != _rgkship) {
        _rgkship = item->rgkship;
        // The count test in build() cannot see that the kinds were swapped: a row going from A, B
        // to B, A needs the same number of slots. An empty map forces the rebuild.
        _mpkship_rgspriteShip.clear();
    }
    build();
}

void ItemRendererShipRow::build() {
    std::size_t cSlot = 0, cSlotHeld = 0;
    for (const Kship* kship : _rgkship) {
        cSlot += static_cast<std::size_t>(std::max(kship->maxCanBuild, 0));
        cSlotHeld += slots(*kship).size();
    }
    // Kinds allowing 3 and 2 ships need 5 slots; with 5 held the row is reused, and if one maximum
    // rises by 1, 6 against 5 rebuilds it.
    const bool fSame = !_mpkship_rgspriteShip.empty() && cSlot == cSlotHeld;
    if (!fSame) {
        // Removing a child changes the sprite's list, so the loop walks a copy.
        for (const auto& child : std::vector(_sprite->children()))
            if (child != _spacer) child->removeFromParent(true);
        _mpkship_rgspriteShip.clear();
        _mpkship_label.clear();
        const double dxColumn = _width / static_cast<double>(std::max<std::size_t>(_rgkship.size(), 1));
        for (Kship* kship : _rgkship) buildSpriteRow(*kship, dxColumn);
    } else {
        for (Kship* kship : _rgkship) {
            setTitle(*kship);
            const std::vector<Ship*> ships = shipsOf(*kship);
            const auto& rgslot = _mpkship_rgspriteShip[kship];
            // A slot past the last ship gets null, as a free place does.
            for (std::size_t i = 0; i < rgslot.size(); ++i) rgslot[i]->updateInfo(i < ships.size() ? ships[i] : nullptr);
        }
    }
    invalidate(kSize);
}

// Makes the label on the first call for a kind and reuses it later. The kind must be in _rgkship,
// since its index there picks the column.
void ItemRendererShipRow::setTitle(Kship& kship) {
    const std::size_t iColumn =
        static_cast<std::size_t>(std::find(_rgkship.begin(), _rgkship.end(), &kship) - _rgkship.begin());
    const double dxColumn = _width / static_cast<double>(_rgkship.size());
    auto& label = _mpkship_label[&kship];
    if (!label) {
        label = DisplayH::makeTextFieldSmall("", 60 / s(), Kfont::KoriganBold, 0xFFFFFF);
        label->setTouchable(false);
        _sprite->addChild(label);
    }
    label->setText(fTitleHidden(kship) ? "????" : kship.nameDisplay());
    label->setName("title " + kship.getName());
    // The text is set before this because its width centres the label: in the second of two
    // 600-wide columns, a 200-wide title lands at 600 + 200 = 800.
    label->setPosition(static_cast<double>(iColumn) * dxColumn + (dxColumn - label->width()) / 2, 0);
}

void ItemRendererShipRow::buildSpriteRow(Kship& kship, double dxColumn) {
    setTitle(kship);
    const std::size_t iColumn =
        static_cast<std::size_t>(std::find(_rgkship.begin(), _rgkship.end(), &kship) - _rgkship.begin());
    const double xColumn = static_cast<double>(iColumn) * dxColumn;
    const std::vector<Ship*> ships = shipsOf(kship);
    const int cSlot = std::max(kship.maxCanBuild, 0);
    auto& rgslot = _mpkship_rgspriteShip[&kship];
    for (int i = 0; i < cSlot; ++i) {
        const auto index = static_cast<std::size_t>(i);
        auto slot = index < ships.size() ? std::make_shared<SpriteShipMenuSmall>(ships[index], _togglegroup)
                                         : std::make_shared<SpriteShipMenuSmall>(nullptr, _togglegroup, &kship);
        slot->functionScrollTo = _functionScrollTo;
        slot->setName("slot " + kship.getName() + " " + std::to_string(i));
        const double dxPart = dxColumn / cSlot;
        // Each slot is centred in an equal part of its column: 3 slots in 600 give centres at 100,
        // 300 and 500.
        slot->setPosition(xColumn + dxPart * (i + 0.5) - slot->dx / 2, dySlots / s());
        _sprite->addChild(slot);
        rgslot.push_back(slot);
        if (i == 0 && &kship == Kship::Knarr) TutorialArrow::point(slot, "left", TutStep::KnarrClick);
    }
}

// The sprite's height includes the transparent spacer, which sets the minimum.
bool ItemRendererShipRow::autoSizeIfNeeded() { return setSizeInternal(_width + padding(), _sprite->height()); }

ListShip2::ListShip2(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height)
    : ListVH(assetman, context, width, height),
      _context(context),
      _togglegroup(std::make_shared<plat::ToggleGroup>(false)) {
    setVerticalScrollPolicy(plat::ScrollPolicy::On);
    initData();
    setItemRendererFactory([this, width] {
        return std::make_shared<ItemRendererShipRow>(width, [this](Kship& kship) { scrollTo(kship); });
    });
    _listenChange = plat::ScopedListener(*_togglegroup, plat::events::kChange, [this](plat::Event&) { onPick(); });
    _listenAdded = plat::ScopedListener(*this, plat::events::kAddedToStage, [this](plat::Event& event) {
        // An event for something inside the grid is ignored; only the grid's own arrival on the
        // stage resets it.
        if (event.target() == this) close();
    });
}

ListShip2::~ListShip2() {
    // Cut before the group is emptied, so that no change event reaches onPick() during teardown.
    _listenChange.reset();
    _togglegroup->removeAllItems();
}

void ListShip2::initData() {
    const std::vector<Kship*> rg = Kship::rg();
    for (std::size_t i = 0; i < rg.size(); ++i) {
        auto item = std::make_shared<ItemShipRow>();
        item->togglegroup = _togglegroup;
        item->rgkship.push_back(rg[i]);
        // The first kind gets a row of its own and the others go in pairs, with a last one left
        // over alone: 6 kinds give rows of 1, 2, 2 and 1.
        if (i > 0 && i + 1 < rg.size()) item->rgkship.push_back(rg[++i]);
        _listcollection->add(std::move(item));
    }
}

void ListShip2::scrollTo(const Kship& kship) {
    const auto& items = _listcollection->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& row = static_cast<const ItemShipRow&>(*items[i]);
        if (std::find(row.rgkship.begin(), row.rgkship.end(), &kship) != row.rgkship.end()) {
            scrollToDisplayIndex(i, 1);
            return;
        }
    }
}

void ListShip2::onPick() {
    auto radio = std::dynamic_pointer_cast<RadioShip>(_togglegroup->selectedItem());
    // Emptying the group in close() can raise a change as well; no radio is selected then, so no
    // panel opens.
    if (!radio || !parent()) return;
    Kship& kship = *radio->kship;
    if (!_spriteMenu) {
        _spriteMenu = std::make_shared<SpriteShipDataSingle>(
            _assetman, _context.lock(), kship, radio->ship, viewWidth(), [this] { close(); }, [this] { close(); });
        parent()->addChild(_spriteMenu);
    } else {
        _spriteMenu->update(kship, radio->ship);
        // The panel follows the grid if that has moved to another parent.
        if (_spriteMenu->parent() != parent()) parent()->addChild(_spriteMenu);
    }
    _spriteMenu->setName("ship " + kship.getName());
    _spriteMenu->setPosition(x(), y());
    _spriteMenu->setVisible(true);
    setVisible(false);
}

void ListShip2::close() {
    scrollToTop();
    if (_spriteMenu) _spriteMenu->setVisible(false);
    setVisible(true);
    _togglegroup->removeAllItems();
    _listcollection->updateAll();
    validate();
}

void ListShip2::dispose() {
    _listenChange.reset();
    _togglegroup->removeAllItems();
    ListVH::dispose();
}
