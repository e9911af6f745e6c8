/*
 * Fills one monster row on top of what the base class builds: the name, then either the locked
 * text or the resource lines, and a stack of fighter pictures, placed by fractions of the
 * background's bounds. build() first follows the item's monster and drops what the previous item
 * left, and only then lets the base build. After that the row is driven by events: a change of the
 * monster rebuilds it whole, a worker change replaces the stack alone, and a resource change
 * rewrites just its stock label.
 */
#include "view/special/halloween/ItemRendererMonster.h"

#include <utility>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KmonsterSolo.h"
#include "view/ResourceIcon.h"
#include "view/helpers/DisplayH.h"
#include "view/special/halloween/ListMonster.h"

namespace {

// Layout constants are divided by this factor: at a scale of 2 a gap of 24 takes 12 units.
double s() { return AssetScale::scale(); }

constexpr plat::Color black = 0x000000;
constexpr double sizeName = 80;
constexpr double sizeLocked = 90;
constexpr double dyName = 24;
constexpr double dyLine = 8;
constexpr double heightIcon = 80;
constexpr double dxStock = 80;
constexpr double scaleFighter = 0.25;
constexpr double dyFighterBase = 12;
constexpr double dyFighterOverlap = 4;

struct LockedText {
    const char* text;
    double scale;
};

// A boss tells what opens its fight.
LockedText lockedText(const Kmonster& kmonster) {
    // Bosses are told apart by address, so each accessor has to return the same object on every
    // call. The second value shrinks the longer texts; plain "LOCKED" keeps its full size.
    if (&kmonster == &KmonsterSolo::Demon()) return {"Defeat Cthulhu Forever\nand build the Portal", 0.7};
    if (&kmonster == &KmonsterSolo::Krampus()) return {"Defeat Gold Cthulhu Forever", 0.6};
    if (&kmonster == &KmonsterSolo::Trex()) return {"Defeat Red Cthulhu Forever", 0.65};
    return {"LOCKED", 1};
}

}  // namespace

ItemRendererMonster::ItemRendererMonster(AssetStore& assetman, std::function<void(Kmonster&)> callbackChoose,
                                         std::shared_ptr<plat::Texture> textureFighter, ListMonster& list)
    : ItemRendererVH(assetman), _callbackChoose(std::move(callbackChoose)), _textureFighter(std::move(textureFighter)), _list(list) {
    fAlignDobBottom = true;
}

ItemRendererMonster::~ItemRendererMonster() = default;

void ItemRendererMonster::listenTo(Kmonster* kmonster) {
    // The early return matters beyond saving work: rebuild() runs from inside one of these
    // listeners and comes back here with the same monster, and clearing the list then would
    // destroy the callback that is still running.
    if (kmonster == _kmonster) return;
    _rglistenMonster.clear();
    _kmonster = kmonster;
    if (!kmonster) return;
    for (const char* type : {"change", "complete"})
        _rglistenMonster.emplace_back(kmonster->events(), type, [this](plat::Event&) { rebuild(); });
    _rglistenMonster.emplace_back(kmonster->events(), "event_worker_change", [this](plat::Event&) { buildFighters(); });
}

// _dataPrev is the item build() reads, so an event that comes before the row has an item is
// ignored.
void ItemRendererMonster::rebuild() {
    if (_dataPrev) build();
}

void ItemRendererMonster::build() {
    // Without an item, or with one of another type, the cast gives null: the row then follows no
    // monster and shows only the base's part.
    const auto* item = dynamic_cast<const ItemMonster*>(_dataPrev.get());
    listenTo(item ? item->kmonster : nullptr);
    // setupDob() reads _kmonster and sets _cross, so the monster is settled and the old cross
    // dropped before the base build; otherwise a picture set up during that build could be judged
    // by the previous monster or lose its new cross.
    _rglistenResource.clear();
    _rglabelStock.clear();
    _rgfighter.clear();
    _cross.reset();
    _labelLocked.reset();
    ItemRendererVH::build();
    if (!_kmonster) return;

    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _labelName = DisplayH::makeTextFieldSmall(_kmonster->fLocked() ? "????" : _kmonster->name(), sizeName / s(),
                                              Kfont::KoriganBold, black);
    _labelName->setName("monsterName");
    // On a background 1000 wide that starts at 0, the name begins at 270, which leaves the left
    // part to the picture and the fighters.
    _labelName->setPosition(bg.x + 0.27 * bg.width, bg.y + dyName / s());
    _sprite->addChild(_labelName);
    double yNext = _labelName->y() + _labelName->height();

    if (_kmonster->fLocked()) {
        const LockedText locked = lockedText(*_kmonster);
        _labelLocked = DisplayH::makeTextFieldSmall(locked.text, sizeLocked / s(), Kfont::KoriganBold, black);
        _labelLocked->setScale(locked.scale);
        _labelLocked->setName("monsterLocked");
        _labelLocked->setPosition(_labelName->x(), yNext);
        _sprite->addChild(_labelLocked);
    } else {
        // Either resource may be missing. Each call moves yNext down past its own line, so the
        // second line lands under the first, or takes its place when there is no first.
        if (Kresource* kresource = _kmonster->kresource()) addLineResource(*kresource, yNext);
        if (Kresource* kresource = _kmonster->kresourceSpecial()) addLineResource(*kresource, yNext);
    }
    buildFighters();
}

// Adds one line and moves yNext to its lower edge: at scale 1 a yNext of 100 puts the line at 108
// and leaves 188. The line sprite sits at x 0, so its children use the row's horizontal positions
// but count their height from the line's top.
void ItemRendererMonster::addLineResource(Kresource& kresource, double& yNext) {
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    const double xCentre = bg.x + 0.5 * bg.width;
    const double y = yNext + dyLine / s();
    const double height = heightIcon / s();

    auto line = std::make_shared<plat::Sprite>();
    line->setName("line_" + kresource.getName());
    line->setPosition(0, y);
    _sprite->addChild(line);
    // The icon may come after the row was rebuilt. The line is therefore held weakly, and an icon
    // for a line that is gone is dropped.
    ResourceIcon::get(kresource, false, [weak = std::weak_ptr<plat::Sprite>(line), xCentre, height](std::shared_ptr<plat::Image> icon) {
        const auto shown = weak.lock();
        if (!shown || !icon || icon->height() <= 0) return;
        icon->setName("resourceIcon");
        // The scale is set before the position because centring needs the final width. An icon 160
        // high for a line of 80 ends at half its scale; the check above keeps a zero height out of
        // the division.
        icon->setScale(icon->scaleX() * height / icon->height());
        icon->setPosition(xCentre - icon->width() / 2, 0);
        shown->addChild(icon);
    });

    auto stock = DisplayH::makeTextFieldSmall(Kfont::formatInteger(kresource.getValue()), sizeName / s(),
                                              Kfont::KoriganBold, black);
    stock->setName("resourceStock");
    const double dxStockMax = 0.3 * bg.width;
    DisplayH::scaleToSize(*stock, dxStockMax, height);
    stock->setPosition(xCentre + dxStock / s(), (height - stock->height()) / 2);
    line->addChild(stock);
    _rglabelStock.push_back(stock);
    // The label is held weakly but the resource by reference, so the resource has to outlive this
    // listener, which goes at the next build() or on disposal.
    _rglistenResource.emplace_back(kresource.events(), "change", [stockWeak = std::weak_ptr<plat::TextField>(stock), &kresource,
                                                          dxStockMax, height](plat::Event&) {
        if (const auto label = stockWeak.lock()) {
            label->setText(Kfont::formatInteger(kresource.getValue()));
            DisplayH::scaleToSize(*label, dxStockMax, height);
        }
    });

    auto name = DisplayH::makeTextFieldSmall(kresource.getNameDisplay(), sizeName / s(), Kfont::KoriganBold, black);
    name->setName("resourceName");
    DisplayH::scaleToSize(*name, 0.19 * bg.width, height);
    // The name ends as far left of the centre as the stock starts right of it: with the centre at
    // 500 and scale 1, the name ends at 420 and the stock begins at 580, with the icon between
    // them.
    name->setPosition(xCentre - dxStock / s() - name->width(), (height - name->height()) / 2);
    line->addChild(name);

    yNext = y + height;
}

// Replaces the fighter stack without touching the rest of the row. _rgfighter holds the whole
// stack as a single entry, so removing that entry takes every fighter picture with it.
void ItemRendererMonster::buildFighters() {
    for (const auto& fighter : _rgfighter) fighter->removeFromParent(true);
    _rgfighter.clear();
    if (!_kmonster || !_textureFighter) return;
    const auto cFighter = static_cast<int>(_kmonster->getCWorker());
    if (cFighter == 0) return;
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    auto stack = std::make_shared<plat::Sprite>();
    stack->setName("fighterStack");
    const double yBase = 0;
    for (int i = 0; i < cFighter; ++i) {
        auto fighter = std::make_shared<plat::Image>(_textureFighter);
        fighter->setScale(scaleFighter);
        // Fighters pile upwards from the stack's origin, each overlapping the one below: pictures
        // 50 high with an overlap of 4 stand at -46, -92, -138. This is why the stack is later
        // placed by its foot, near the background's bottom edge.
        fighter->setPosition(0, yBase - (i + 1) * (fighter->height() - dyFighterOverlap / s()));
        stack->addChild(fighter);
    }
    if (stack->height() > bg.height) DisplayH::scaleToSize(*stack, stack->width(), bg.height);
    stack->setPosition(bg.x + 0.21 * bg.width, bg.bottom() - dyFighterBase / s());
    _sprite->addChild(stack);
    _rgfighter.push_back(stack);
}

// The base places the picture first, since the cross is centred on the bounds the picture has in
// the row: over a picture at 100 and 200 wide, a cross 80 wide goes to 160.
void ItemRendererMonster::setupDob(std::shared_ptr<plat::DisplayObject> dob) {
    ItemRendererVH::setupDob(dob);
    if (!_kmonster || !(_kmonster->fDead() || _kmonster->fRegenDead())) return;
    auto texture = DisplayH::menuTexture("Menu_Resources_X");
    if (!texture) return;
    _cross = std::make_shared<plat::Image>(texture);
    _cross->setName("monsterCross");
    _cross->setScale(2);
    const plat::Rect bounds = dob->getBounds(_sprite.get());
    _cross->setPosition(bounds.x + (bounds.width - _cross->width()) / 2, bounds.y + (bounds.height - _cross->height()) / 2);
    _sprite->addChild(_cross);
}

// The monster's state is read at the tap itself, not remembered from the last build.
void ItemRendererMonster::onButtonTriggered(plat::Event& /*event*/) {
    if (!_kmonster || _kmonster->fLocked()) return;
    if (_kmonster->fDead() && !_kmonster->fCanCollect()) return;
    if (_callbackChoose) _callbackChoose(*_kmonster);
}

void ItemRendererMonster::disposeExtra() {
    // The listeners capture this row as a plain pointer, so they go before the rest is taken down.
    _rglistenMonster.clear();
    _rglistenResource.clear();
    _kmonster = nullptr;
    ItemRendererVH::disposeExtra();
}
