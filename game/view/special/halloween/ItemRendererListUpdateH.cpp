/*
 * Shows one update as an inbox row and answers its button. build reads the row's data as an
 * ItemUpdateH, whose kind decides the name, the text and whether a level number stands in the
 * picture's place; a tap branches on the same kind to open the monster's screen or a bonus dialog.
 * The main text is made once in initialize and rewritten by each build, while the level number is
 * made anew.
 */
#include "view/special/halloween/ItemRendererListUpdateH.h"

#include <algorithm>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/NotMan.h"
#include "data/daily/LevelBonus.h"
#include "platform/app/Engine.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/TutSpecial.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/ScreenContext.h"
#include "view/TutSpecialArrow.h"
#include "view/helpers/DisplayH.h"
#include "view/special/SpriteUISpecial.h"
#include "view/special/halloween/DlgLevelBonusCandy.h"
#include "view/special/halloween/DlgLevelBonusCthulhu.h"
#include "view/special/halloween/ScreenManHalloween.h"

namespace {
double s() { return AssetScale::scale(); }

// Compares addresses only, so it can be asked about a bonus the list has since let go.
bool fHeld(const std::vector<std::unique_ptr<LevelBonus>>& rg, const LevelBonus* levelbonus) {
    return std::any_of(rg.begin(), rg.end(), [levelbonus](const auto& held) { return held.get() == levelbonus; });
}
}  // namespace

ItemRendererListUpdateH::ItemRendererListUpdateH(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                                 SpecialDataHalloween& data)
    : ItemRendererVH(assetman), _data(data), _context(context) {}

void ItemRendererListUpdateH::initialize() {
    ItemRendererVH::initialize();
    // The text is placed by shares of the background, so the base class must have set the row up
    // first. On one 1000 wide it starts at 270, clear of the number centred on 135.
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _textfield = DisplayH::makeTextFieldSmall(LS("updates.level_bonus"), 64 / s(), Kfont::Korigan, 0x000000);
    _textfield->setName("updateText");
    _textfield->setTouchable(false);
    _textfield->setPosition(0.27 * bg.width, bg.y + 0.1 * bg.height);
    _sprite->addChild(_textfield);
}

// Only the main text is listed, since build reuses it; the level number is replaced at each build.
std::vector<const plat::DisplayObject*> ItemRendererListUpdateH::rgdobKeep() const { return {_textfield.get()}; }

void ItemRendererListUpdateH::build() {
    // Null when the row has no data or data of another type; build then stops after the base's
    // part, and a tap does nothing.
    _item = dynamic_cast<const ItemUpdateH*>(_dataPrev.get());
    _textfieldLevel.reset();
    ItemRendererVH::build();
    if (!_item) return;
    setName(stName());
    _textfield->setText(stText());
    if (_item->kind == ItemUpdateH::Kind::LevelBonus) buildLevelNumber();
    updateHeight();
    // The arrow is added after updateHeight, so the height taken there does not count it. It marks
    // only the bonus of level 1, while the tutorial runs.
    if (_item->kind == ItemUpdateH::Kind::LevelBonus && TutSpecial::fTutorialRunning && _item->levelbonus->level == 1)
        pointTutorialArrow();
}

// Distinct names by kind: a bonus of level 5 gives "levelbonus_5", one without a level
// "levelbonus_bonus".
std::string ItemRendererListUpdateH::stName() const {
    switch (_item->kind) {
        case ItemUpdateH::Kind::Monster: return "monster_" + _item->kmonster->id();
        case ItemUpdateH::Kind::Token: return "token";
        case ItemUpdateH::Kind::LevelBonus:
            return "levelbonus_" + (_item->levelbonus->fNonLevelBonus() ? std::string("bonus")
                                                                         : std::to_string(static_cast<long long>(_item->levelbonus->level)));
    }
    return {};
}

std::string ItemRendererListUpdateH::stText() const {
    switch (_item->kind) {
        case ItemUpdateH::Kind::Monster:
            // A monster that still needs to regenerate counts as wounded, any other as defeated.
            return (_item->kmonster->fNeedsRegen() ? "You've wounded " : "You've defeated ") + _item->kmonster->name() + "!";
        case ItemUpdateH::Kind::Token: return "Choose your\nCthulhu Bonus!";
        case ItemUpdateH::Kind::LevelBonus: return LS("updates.level_bonus");
    }
    return {};
}

void ItemRendererListUpdateH::buildLevelNumber() {
    const LevelBonus& bonus = *_item->levelbonus;
    // Serves both as the font size and as the widest the number may be: at scale 1, a text 580
    // wide is shrunk by 290 / 580 to half.
    const double dxMax = 290 / s();
    _textfieldLevel = DisplayH::makeTextFieldSmall(
        bonus.fNonLevelBonus() ? LS("updates.bonus") : Kfont::formatInteger(bonus.level, nullptr, false, false), dxMax,
        Kfont::KoriganBold, 0x000000);
    _textfieldLevel->setName("updateLevel");
    _textfieldLevel->setTouchable(false);
    if (_textfieldLevel->width() > dxMax) _textfieldLevel->setScale(dxMax / _textfieldLevel->width());
    // In the picture's place.
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // Centred on 0.135 of the width: on a background 1000 wide, a number 200 wide starts at 35.
    _textfieldLevel->setPosition(0.135 * bg.width - _textfieldLevel->width() / 2,
                                 bg.y + (bg.height - _textfieldLevel->height()) / 2);
    _sprite->addChild(_textfieldLevel);
}

void ItemRendererListUpdateH::pointTutorialArrow() {
    // The arrow's picture points up; its middle stands one arrow height below the row.
    const auto arrow = DisplayH::menuTexture("Button_Arrow");
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    TutSpecialArrow::addArrow(*_sprite, bg.x + (bg.width - arrow->width()) / 2, bg.bottom() + arrow->height() / 2);
}

void ItemRendererListUpdateH::onButtonTriggered(plat::Event&) {
    if (!_item) return;
    // Looked up at the tap, not when the row was built, and the bonus is checked against what the
    // player holds now: a row left over from a bonus already used opens nothing.
    SpecialPlayerHalloween* player = _data.player();
    if (!player) return;
    switch (_item->kind) {
        case ItemUpdateH::Kind::Monster: openMonster(); break;
        case ItemUpdateH::Kind::Token:
            if (player->fHasLevelBonusSpecial(*_item->levelbonus))
                DlgLevelBonusSimple::show<DlgLevelBonusCthulhu>(*_item->levelbonus, _data);
            break;
        case ItemUpdateH::Kind::LevelBonus:
            if (fHeld(player->rglevelbonus, _item->levelbonus))
                DlgLevelBonusSimple::show<DlgLevelBonusCandy>(*_item->levelbonus, _data);
            break;
    }
}

// Takes the monster and the context into locals before the menus close, as the row may not outlive
// that call; what follows must not lean on _item or _context.
void ItemRendererListUpdateH::openMonster() {
    Kmonster& kmonster = *_item->kmonster;
    auto context = _context.lock();
    // The event's HUD holds the inbox, and this row with it, which goes here.
    if (context && context->hudSpecial) context->hudSpecial->closeMenus();
    // With another screen manager in place no screen opens, but the recount below is still
    // scheduled.
    if (auto* screens = context ? dynamic_cast<ScreenManHalloween*>(context->screens) : nullptr)
        screens->gotoMonsterScreen(kmonster);
    // Looked up when it is due: the event may have gone by then.
    if (MainUITester::engine)
        MainUITester::engine->juggler().delayCall(secondsRecount, [] {
            const Kspecialevent* event = Kspecialevent::current;
            if (SpecialData* data = event ? event->specialdata() : nullptr; data && data->notman) data->notman->reset();
        });
}

void ItemRendererListUpdateH::disposeExtra() {
    // Lets go of the level number before the base class disposes of the rest.
    _textfieldLevel.reset();
    ItemRendererVH::disposeExtra();
}
