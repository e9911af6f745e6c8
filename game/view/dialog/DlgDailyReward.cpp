/*
 * Offers a daily stone's two choices, collecting the rewards of its level now or raising the level
 * for tomorrow, and shows what follows from each. Collecting opens a reward screen whose callback
 * does the paying; powering up changes the stone at once and then shows the old picture fading
 * into the new. Both paths open the next dialog before closing the first. A separate tutorial
 * dialog introduces the stone with lines that fade in one after another.
 */
#include "view/dialog/DlgDailyReward.h"

#include <algorithm>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kability.h"
#include "data/Kfont.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/building/AttrB.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBTreasure.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/daily/DailyReward.h"
#include "data/daily/DictDailyReward.h"
#include "view/helpers/DisplayH.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "view/DobDailyStone.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/ChoiceTiles.h"
#include "view/dialog/SpriteSelector.h"

namespace {

double S() { return AssetScale::scale(); }

constexpr double secondsFadeDelay = 0.5;
constexpr double secondsFade = 2.5;

// Rewards that have no picture worth showing: their text tells them better.
bool fTextAlone(const AttrB& attrb) {
    // A cast to a pointer gives null on a mismatch, so this is true for these four kinds and for
    // classes derived from them.
    return dynamic_cast<const AttrBMultiplierXP*>(&attrb) || dynamic_cast<const AttrbShipExploreMax*>(&attrb) ||
           dynamic_cast<const AttrBLevelUp*>(&attrb) || dynamic_cast<const AttrBLevelupWorker*>(&attrb);
}

// A chest or a map cannot be opened before the treasure maps are: the tile says so, though
// collecting grants it all the same.
bool fLocked(const AttrB& attrb) {
    return !Kability::TreasureMap.fUnlocked() &&
           (dynamic_cast<const AttrBTreasure*>(&attrb) || dynamic_cast<const AttrBMaps*>(&attrb));
}

void addLock(SpriteSelector& tile) {
    auto lock = std::make_shared<plat::Image>(DisplayH::menuTexture("lock"));
    lock->setName("lock");
    // Centres the lock on the tile: half the space left over on each axis goes before it.
    lock->setPosition((tile.dxTile() - lock->width()) / 2, (tile.dyTile() - lock->height()) / 2);
    tile.addChild(lock);
}

}  // namespace

std::shared_ptr<DlgDailyReward> DlgDailyReward::show(DailyReward& dailyreward) {
    // Callers get null when the stone is not held or not on offer, so the result needs a check
    // before use.
    if (!Player::inst().fHasDailyRewardSpecific(dailyreward) || !dailyreward.fShow()) return nullptr;
    auto dlg = std::make_shared<DlgDailyReward>(dailyreward);
    dlg->showModal();
    return dlg;
}

// Whether the stone can still level picks the title and, further down, whether the second block
// exists. At the top level _buttonPowerUp and _tilesNext therefore stay empty.
DlgDailyReward::DlgDailyReward(DailyReward& dailyreward)
    : Dlg(-1, LS(dailyreward.fCanLevel() ? "daily_stone.choose" : "daily_stone.maxed"), true),
      _dailyreward(dailyreward) {
    if (!fBuilt()) return;
    const int level = _dailyreward.levelCurrent();
    _tilesNow = addBlock(level, LS("daily_stone.collect_now"), false);
    _buttonCollect = DisplayH::makeButton(LS("daily_stone.collect"));
    addDob(_buttonCollect, 20, static_cast<int>((dxPanel() - _buttonCollect->width()) / 2));
    _buttonCollect->addEventListener(plat::events::kTriggered, [this](plat::Event&) { collect(); });
    if (_dailyreward.fCanLevel()) {
        auto stOr = DisplayH::makeTextFieldSmall(LS("daily_stone.or"), 70 / S(), Kfont::KoriganBold);
        addDob(stOr, 20, static_cast<int>((dxPanel() - stOr->width()) / 2));
        // Previews the rewards of the level above, so a stone at level 3 shows those of level 4
        // here. The stone itself is not changed until powerUp runs.
        _tilesNext = addBlock(level + 1, LS("daily_stone.power_up_tomorrow"), true);
        _buttonPowerUp = DisplayH::makeButton(LS("daily_stone.power_up"));
        addDob(_buttonPowerUp, 20, static_cast<int>((dxPanel() - _buttonPowerUp->width()) / 2));
        _buttonPowerUp->addEventListener(plat::events::kTriggered, [this](plat::Event&) { powerUp(); });
    }
    updateHeight();
}

// Adds one level's caption, stone and reward tiles to the dialog and returns the tiles, so that
// the constructor can keep today's and tomorrow's apart.
std::vector<std::shared_ptr<SpriteSelector>> DlgDailyReward::addBlock(int level, const std::string& stCaption,
                                                                     bool fNext) {
    addDob(DisplayH::makeTextFieldSmall(LS("daily_stone.level_caption", level, stCaption), 60 / S(), Kfont::KoriganBold));
    auto stone = DobDailyStone::create(level);
    addDob(stone, 10, static_cast<int>(0.4 * dxPanel()));
    std::vector<std::shared_ptr<SpriteSelector>> tiles;
    for (const auto& wrapped : DictDailyReward::getRgAttrb(level)) {
        const std::shared_ptr<AttrB> attrb = DlgAttrBCollect::unwrap(wrapped);
        // An entry that unwraps to nothing gets no tile. Names are numbered by the tiles made so
        // far, so they run reward0, reward1 and on without a gap, and may differ from the table's
        // index.
        if (!attrb) continue;
        auto tile = SpriteSelector::ofAttrB(*attrb, nullptr, "reward" + std::to_string(tiles.size()), fTextAlone(*attrb));
        tile->setTouchable(false);
        if (fNext) tile->setAlpha(alphaNext);
        if (fLocked(*attrb)) addLock(*tile);
        tiles.push_back(std::move(tile));
    }
    ChoiceTiles::addLines(*this, tiles);
    return tiles;
}

// Opens the reward screen and closes this dialog without granting anything yet; the payment waits
// for the screen's callback.
void DlgDailyReward::collect() {
    Ksound::Daily_Reward.play();
    // The callback outlives this dialog, which closes below, so it captures a pointer to the stone
    // and not the dialog. The stone must therefore outlive the reward screen.
    DailyReward* dailyreward = &_dailyreward;
    // The callback has to reach a screen that does not exist until the callback is passed to it.
    // This shared box is captured empty and filled after construction. It holds a weak pointer
    // because a shared one would let the screen own itself through its own callback and never be
    // freed.
    auto weak = std::make_shared<std::weak_ptr<DlgAttrBCollect>>();
    auto screen = std::make_shared<DlgAttrBCollect>(DictDailyReward::getRgAttrb(dailyreward->levelCurrent()),
                                                    [weak, dailyreward] {
                                                        if (auto dlg = weak->lock()) dlg->close();
                                                        // Pays only for a stone still held and
                                                        // offered today.
                                                        DictDailyReward::collect(*dailyreward);
                                                    });
    *weak = screen;
    screen->showModal();
    close();
}

void DlgDailyReward::powerUp() {
    // Read before the power-up, which changes the level; the next dialog needs both the old and
    // the new one.
    const int levelPrev = _dailyreward.levelCurrent();
    // When the power-up is refused, the dialog stays open and nothing else happens.
    if (!DictDailyReward::powerUp(_dailyreward).fDone) return;
    auto powerup = std::make_shared<DlgDailyRewardPowerup>(levelPrev, _dailyreward.levelCurrent());
    powerup->showModal();
    NotMan::Game.removeNotify();
    close();
}

void DlgDailyReward::close() {
    // The base close may drop the last owner of the dialog.
    _hold.release();
    Dlg::close();
}

// Lays both stones on the same spot and crossfades them. The new one starts fully transparent.
DlgDailyRewardPowerup::DlgDailyRewardPowerup(int levelPrev, int levelNew)
    : Dlg(-1, LS("daily_stone.powered", levelNew), true) {
    if (!fBuilt()) return;
    Ksound::Daily_Reward.play();
    auto stonePrev = DobDailyStone::create(levelPrev);
    auto stoneNew = DobDailyStone::create(levelNew);
    addDob(stonePrev, 0, static_cast<int>(0.4 * dxPanel()));
    // Passing the first stone's y puts the second right over it instead of in a row below.
    addDob(stoneNew, 20, static_cast<int>(0.4 * dxPanel()), static_cast<int>(stonePrev->y()));
    stoneNew->setAlpha(0);
    if (MainUITester::engine) {
        plat::Juggler& juggler = MainUITester::engine->juggler();
        // Both tweens share one delay and one length, so the pictures swap in step: they start at
        // 0.5 seconds and end at 3.
        juggler.tween(stonePrev, secondsFade, {{plat::TweenProperty::Alpha, 0}}, {.delay = secondsFadeDelay});
        juggler.tween(stoneNew, secondsFade, {{plat::TweenProperty::Alpha, 1}}, {.delay = secondsFadeDelay});
    }
    auto text = DisplayH::makeTextFieldWrap(LS("daily_stone.come_tomorrow"), 55 / S(), 0.8 * dxPanel());
    addDob(text, 20, static_cast<int>(0.1 * dxPanel()));
    addButtonOkay();
    updateHeight();
}

void DlgDailyRewardPowerup::close() {
    // The base close may drop the last owner of the dialog.
    _hold.release();
    Dlg::close();
}

std::shared_ptr<DlgDailyRewardTutorial> DlgDailyRewardTutorial::show() {
    auto dlg = std::make_shared<DlgDailyRewardTutorial>();
    // A dialog that could not be built is still returned, but not shown.
    if (dlg->fBuilt()) dlg->showModal();
    return dlg;
}

DlgDailyRewardTutorial::DlgDailyRewardTutorial() : DlgOkay("") {
    if (!fBuilt()) return;
    auto stone = DobDailyStone::create(1);
    addDob(stone, 20, static_cast<int>(0.05 * dxPanel()));
    auto textBeside = DisplayH::makeTextFieldWrap(LS("daily_stone.tutorial.every_day"), 55 / S(), 0.6 * dxPanel());
    addDob(textBeside, 0, static_cast<int>(0.35 * dxPanel()), static_cast<int>(stone->y()));
    auto textPermanent = DisplayH::makeTextFieldWrap(LS("daily_stone.tutorial.permanent"), 55 / S(), 0.9 * dxPanel());
    // Below the stone too, which may stand taller than the text beside it.
    const double dyBelow = std::max(stone->y() + stone->height(), textBeside->y() + textBeside->height()) + 20 / S();
    addDob(textPermanent, 20, static_cast<int>(0.05 * dxPanel()), static_cast<int>(dyBelow));
    auto textStart = DisplayH::makeTextFieldWrap(LS("daily_stone.tutorial.start"), 55 / S(), 0.9 * dxPanel());
    addDob(textStart, 20, static_cast<int>(0.05 * dxPanel()));
    updateHeight();
    // The order of this list is the order of appearance, so the Okay button has to stay last.
    const std::vector<std::shared_ptr<plat::DisplayObject>> rgdobInOrder = {stone, textBeside, textPermanent, textStart,
                                                                           _buttonOkay};
    // Without a clock the content is shown at once rather than never.
    if (!MainUITester::engine) return;
    plat::Juggler& juggler = MainUITester::engine->juggler();
    for (std::size_t i = 0; i < rgdobInOrder.size(); ++i) {
        rgdobInOrder[i]->setAlpha(0);
        // The class's own secondsFade of 1 applies here, hiding the 2.5 at the top of the file.
        // With a step of 0.5 the five pieces start at 0, 0.5, 1, 1.5 and 2 seconds, and the button
        // is fully visible at 3.
        juggler.tween(rgdobInOrder[i], secondsFade, {{plat::TweenProperty::Alpha, 1}},
                      {.delay = static_cast<double>(i) * secondsStep});
    }
}
