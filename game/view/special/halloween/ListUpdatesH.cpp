/*
 * Gathers what waits for the player in the Halloween event into one list, or shows a text when
 * nothing does. initData reads the monsters to collect and the player's two bonus lists, and makes
 * one item for each entry. The constructor fills the list once and then has every change told by
 * NotMan call update.
 */
#include "view/special/halloween/ListUpdatesH.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kfont.h"
#include "data/NotMan.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "special/Kspecialevent.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/helpers/DisplayH.h"
#include "view/special/halloween/ItemRendererListUpdateH.h"

namespace {
double s() { return AssetScale::scale(); }

// The Cthulhu head of the event's pictures; none before they are there.
std::shared_ptr<plat::DisplayObject> pictureToken() {
    // Each call wraps the shared texture in a new image, so that every token row has a display
    // object of its own.
    const Kspecialevent* event = Kspecialevent::current;
    if (!event || !event->assetmanUI) return nullptr;
    auto texture = event->assetmanUI->getTexture("cthulhuhead");
    return texture ? std::make_shared<plat::Image>(texture) : nullptr;
}
}  // namespace

ListUpdatesH::ListUpdatesH(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width,
                           double height, NotMan& notman, SpecialDataHalloween& data)
    : ListVH(assetman, context, width, height), _data(data) {
    // Made before the first initData, which adds or removes this label.
    _labelEmpty = DisplayH::makeTextFieldSmall(LS("updates.none"), 64 / s(), Kfont::Korigan, 0xFFFFFF);
    _labelEmpty->setName("updatesEmpty");
    _labelEmpty->setPosition(50 / s(), 50 / s());
    // Held weakly so that the stored factory does not keep the screen context alive; a renderer
    // made after the context is gone gets null.
    std::weak_ptr<ScreenContext> weakContext = context;
    setItemRendererFactory([this, weakContext] {
        return std::make_shared<ItemRendererListUpdateH>(_assetman, weakContext.lock(), _data);
    });
    initData();
    _listenCount = notman.addCallbackChange([this] { update(); });
}

// Appends without clearing, so it expects an empty collection; otherwise entries would show twice.
// The items borrow plain pointers to bonuses the player owns. Without a player the monsters alone
// are listed.
void ListUpdatesH::initData() {
    auto add = [this](ItemUpdateH::Kind kind, Kmonster* kmonster, LevelBonus* levelbonus) {
        auto item = std::make_shared<ItemUpdateH>();
        item->kind = kind;
        item->kmonster = kmonster;
        item->levelbonus = levelbonus;
        if (kind == ItemUpdateH::Kind::Token) item->dobIcon = pictureToken();
        _listcollection->add(std::move(item));
    };
    for (Kmonster* kmonster : Kmonster::getRgKmonsterfCanCollect()) add(ItemUpdateH::Kind::Monster, kmonster, nullptr);
    if (SpecialPlayerHalloween* player = _data.player()) {
        for (const auto& token : player->rglevelbonusSpecial) add(ItemUpdateH::Kind::Token, nullptr, token.get());
        for (const auto& bonus : player->rglevelbonus) add(ItemUpdateH::Kind::LevelBonus, nullptr, bonus.get());
    }
    // Decided at each filling, so the text comes when the last row goes and leaves when a row
    // returns.
    if (_listcollection->length() == 0) addChild(_labelEmpty);
    else _labelEmpty->removeFromParent();
}
