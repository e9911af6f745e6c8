/*
 * Lists a family of stones, one row per kind, and lets the player use them or trade gems for them.
 * ListStones turns the kinds into items, and each ItemRendererListStone builds its row from one
 * item, then follows the player's stone changes by updating only its count and buttons. A row
 * without a stone kind stands for the bonus level-up, so a null _kstone is a valid state
 * throughout the row's code. The buttons lead to dialogs or trigger the stone, and the close
 * callback given to the list is passed through to the rows.
 */
#include "view/menu/ListStones.h"

#include "data/stones/KstonePower.h"
#include "helpers/Tutorial.h"
#include "view/TutorialArrow.h"

#include <algorithm>
#include <string>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/stones/KstoneTime.h"
#include "data/stones/StoneForge.h"
#include "helpers/Dispatcher.h"
#include "view/helpers/DisplayH.h"
#include "helpers/EventStrings.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgNewGameBuild.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgTradeLevelup.h"
#include "view/dialog/DlgTradeStone.h"
#include "view/dialog/DlgYesNo.h"
#include "view/effects/LootFloat.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kUseScale = 0.8;
constexpr double kUseTimeScale = 0.9;
constexpr double kTradeScale = 0.8;

bool fOther(const Kstone& kstone) {
    const auto& rg = KstoneOther::rg();
    return std::find(rg.begin(), rg.end(), &kstone) != rg.end();
}

int cGem() { return Player::inst().getStoneValue(KstoneOther::Gem); }

void dim(plat::DisplayObject& dob, bool fEnabled, double alphaOff) {
    dob.setAlpha(fEnabled ? 1 : alphaOff);
    dob.setTouchable(fEnabled);
}
}  // namespace

ItemRendererListStone::ItemRendererListStone(AssetStore& assetman, std::function<void()> functionClose)
    : ItemRendererVH(assetman, false, false, false, [this](plat::DisplayObject& icon) { onIconPlaced(icon); }),
      _functionClose(std::move(functionClose)) {}

void ItemRendererListStone::initialize() {
    ItemRendererVH::initialize();
    _buttonUse = DisplayH::makeButton(LS("stones.use"), kUseScale);
    _buttonUse->setName("stoneUse");
    _buttonUse->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onUse(); });
    _sprite->addChild(_buttonUse);
    _label = DisplayH::makeTextFieldScale("", 150 / s(), static_cast<int>(154 / s()), static_cast<int>(150 / s()),
                                          Kfont::KoriganBold);
    _label->setHAlign(plat::HAlign::Right);
    _label->setVAlign(plat::VAlign::Center);
    _label->setName("stoneCount");
    _sprite->addChild(_label);
}

std::vector<const plat::DisplayObject*> ItemRendererListStone::rgdobKeep() const {
    // These two are made once in initialize() and survive a rebuild; build() makes the other
    // controls anew.
    return {_buttonUse.get(), _label.get()};
}

bool ItemRendererListStone::fLocked() const {
    return _kstone == &KstoneOther::SuperMine &&
           Player::inst().getValueStoneUsed(KstoneOther::Mine) < cMineUsedForSuperMine;
}

int ItemRendererListStone::pricePerForge() const { return _kstone ? _kstone->ratioGem() : StoneForge::cGemLevelup; }

void ItemRendererListStone::build() {
    // Stopped before anything is replaced, so a stone change cannot reach a half-built row.
    _listenStones.reset();
    _buttonUseTime = nullptr;
    _buttonTrade = nullptr;
    // Must be null before the base build, or onIconPlaced() would return early and draw no lock.
    _imageLock = nullptr;
    const auto* item = dynamic_cast<const ItemStone*>(_dataPrev.get());
    // Set before the base build, since the icon callback asks fLocked(), which reads it. An item
    // of another type gives null and so the bonus row.
    _kstone = item ? item->kstone : nullptr;
    ItemRendererVH::build();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());

    const bool fLock = fLocked();
    const std::string stName = fLock ? "????" : _kstone ? _kstone->nameDisplay() : LS("stones.bonus_name");
    const std::string stDesc = fLock ? "????" : _kstone ? _kstone->getDesc() : LS("stones.bonus_desc");
    _labelName = DisplayH::makeTextFieldSmall(stName, 56 / s(), Kfont::KoriganBold);
    _labelName->setName("stoneName");
    _labelName->setPosition(bg.x + 0.27 * bg.width, bg.y + 0.1 * bg.height);
    _sprite->addChild(_labelName);
    const double dxDesc = 0.8 * bg.width;
    _labelDesc = DisplayH::makeTextFieldWrap(stDesc, 56 / s(), dxDesc, Kfont::Korigan);
    _labelDesc->setHAlign(plat::HAlign::Right);
    _labelDesc->setName("stoneDesc");
    _labelDesc->setPosition(bg.right() - 20 / s() - dxDesc, _labelName->y() + _labelName->height() - 16 / s());
    _sprite->addChild(_labelDesc);

    if (auto* time = dynamic_cast<KstoneTime*>(_kstone)) {
        _buttonUseTime = DisplayH::makeButtonTime(time->gemCost(), LS("stones.use"));
        _buttonUseTime->setName("stoneUseTime");
        _buttonUseTime->setScale(kUseTimeScale);
        _buttonUseTime->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onUseTime(); });
        _sprite->addChild(_buttonUseTime);
    }
    if (!_kstone || _kstone->fCanTradeForGem()) {
        _buttonTrade = DisplayH::makeButtonTrade(pricePerForge());
        // The bonus level-up row (no stone kind) has a name of its own, so a script can reach it.
        _buttonTrade->setName(_kstone ? "stoneTrade" : "levelupTrade");
        _buttonTrade->setScale(kTradeScale);
        _buttonTrade->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onTrade(); });
        // Later updates change only the button's alpha and touch, so a locked row keeps it hidden
        // until the next build.
        _buttonTrade->setVisible(!fLock);
        _sprite->addChild(_buttonTrade);
    }
    // Comes before the count is placed, because that takes its vertical position from the use
    // button.
    placeControls();
    _label->setVisible(_kstone != nullptr);
    if (_kstone) {
        const double dxCount = (_kstone == &KstoneOther::Gem ? 300 : 154) / s();
        _label->setWidth(dxCount);
        const plat::Rect use = _buttonUse->getBounds(_sprite.get());
        _label->setPosition(bg.right() - 30 / s() - dxCount, use.y + (use.height - _label->height()) / 2);
    }
    _listenStones = plat::ScopedListener(Player::inst().events(), std::string(EventStrings::STONE_CHANGE),
                                         [this](plat::Event&) { onStoneChange(); });
    // The listener reports only later changes, so the first count and button states are set here.
    onStoneChange();
    registerTutorialUse();
}

// The first game ends with its first Common Power stone used at the arrow.
void ItemRendererListStone::registerTutorialUse() {
    if (!Tutorial::fEnabled || _kstone != &KstonePower::CommonPower) return;
    // The step listener can outlive the row, so it holds the button weakly and does nothing once
    // that is gone.
    std::weak_ptr<plat::DisplayObject> weakUse = _buttonUse;
    auto point = [weakUse] {
        // The step is read again at the call, as it may have changed since registration. The arrow
        // does not complete the step; onUse() does.
        if (auto use = weakUse.lock(); use && Tutorial::getTutStep() == TutStep::UseCommonPower)
            TutorialArrow::point(use, "left", TutStep::UseCommonPower, {.fDispatchComplete = false, .fNextStep = false});
    };
    if (Tutorial::getTutStep() == TutStep::UseCommonPower) point();
    else if (Tutorial::getTutStep() == TutStep::ClickPowerTab) Tutorial::addEventListenerStepComplete(TutStep::ClickPowerTab, point);
}

void ItemRendererListStone::placeControls() {
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    const double yBottom = bg.bottom() - 18 / s();
    for (plat::DisplayObject* control : {static_cast<plat::DisplayObject*>(_buttonUse.get()),
                                         static_cast<plat::DisplayObject*>(_buttonUseTime.get())}) {
        if (!control) continue;
        // At scale 1, with a background 1000 wide at x 0 and a control 200 wide, x is 270 + 200 +
        // 40 = 510, which leaves the space from 270 for the trade button.
        control->setPosition(bg.x + 0.27 * bg.width + control->width() + 40 / s(), yBottom - control->height());
    }
    if (_buttonTrade) {
        const plat::DisplayObject& line = _buttonUseTime ? *_buttonUseTime : *_buttonUse;
        _buttonTrade->setPosition(bg.x + 0.27 * bg.width, line.y() + (line.height() - _buttonTrade->height()) / 2);
    }
}

// Runs for a change of any stone: gems decide the trade button even in a row for another kind.
void ItemRendererListStone::onStoneChange() {
    if (_kstone) _label->setText(Kfont::formatInteger(Player::inst().getStoneValue(*_kstone), nullptr, false, false));
    showUse();
    showForge();
}

void ItemRendererListStone::showUse() {
    const int count = _kstone ? Player::inst().getStoneValue(*_kstone) : 0;
    const bool fPlainUse = _kstone && !fOther(*_kstone) && !dynamic_cast<KstoneTime*>(_kstone);
    // Time stones have their own paid button, and of the KstoneOther kinds only NewGameBuild can
    // be used here. At a count of 0 this button is hidden, while the paid one is only dimmed.
    _buttonUse->setVisible(count > 0 && (fPlainUse || _kstone == &KstoneOther::NewGameBuild));
    if (_buttonUseTime) dim(*_buttonUseTime, count > 0, 0.6);
}

void ItemRendererListStone::showForge() {
    // Gems may rise while the row is shown (a purchase, a reward): the button follows both ways.
    if (_buttonTrade) dim(*_buttonTrade, cGem() >= pricePerForge(), 0.5);
}

void ItemRendererListStone::onIconPlaced(plat::DisplayObject& icon) {
    if (!fLocked() || _imageLock) return;
    auto texture = _assetman.getTexture("lock");
    _imageLock = std::make_shared<plat::Image>(texture ? texture : DisplayH::menuTexture("lock"));
    _imageLock->setName("stoneLock");
    const plat::Rect bounds = icon.getBounds(_sprite.get());
    _imageLock->setPosition(bounds.x + (bounds.width - _imageLock->width()) / 2,
                            bounds.y + (bounds.height - _imageLock->height()) / 2);
    _sprite->addChild(_imageLock);
}

void ItemRendererListStone::onUse() {
    Kstone* kstone = _kstone;
    if (!kstone) return;
    // Copied along with the stone, because using it may rebuild or dispose the row, and the steps
    // after that must not read its members.
    auto close = _functionClose;
    if (kstone == &KstonePower::CommonPower && Tutorial::getTutStep() == TutStep::UseCommonPower)
        Tutorial::dispatchEventStepDone(TutStep::UseCommonPower);
    if (kstone == &KstoneOther::NewGameBuild) {
        DlgNewGameBuild::show();
    } else {
        kstone->trigger();
    }
    if (close) close();
}

void ItemRendererListStone::onUseTime() {
    auto* time = dynamic_cast<KstoneTime*>(_kstone);
    if (!time) return;
    // With a cost of 50 and 30 gems, 20 are missing and the message names 20; at exactly 50 gems
    // the question is asked.
    const int cost = time->gemCost(), missing = cost - cGem();
    if (missing > 0) {
        DlgOkay::show(LS("stones.time_gems_missing", missing));
        return;
    }
    // The answer comes later, when the row may be gone, so the stone and the callback are captured
    // by value instead of this. Here the close callback runs before the stone is triggered, the
    // reverse of onUse().
    DlgYesNo::show(LS("stones.time_charge", cost), [time, close = _functionClose] {
        if (close) close();
        time->trigger();
    });
}

void ItemRendererListStone::onTrade() {
    if (_kstone) DlgTradeStone::show(*_kstone);
    else DlgTradeLevelup::show();
}

void ItemRendererListStone::disposeExtra() {
    _listenStones.reset();
    ItemRendererVH::disposeExtra();
}

ListStones::ListStones(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                       std::vector<Kstone*> rgkstone, double width, double height, std::function<void()> functionClose)
    : ListVH(assetman, context, width, height),
      _rgkstone(std::move(rgkstone)),
      _functionClose(std::move(functionClose)) {
    initData();
    setItemRendererFactory([this] { return std::make_shared<ItemRendererListStone>(_assetman, _functionClose); });
    const int cMineUsed = static_cast<int>(Player::inst().getValueStoneUsed(KstoneOther::Mine));
    // Needed only while the super mine is locked: once enough mine stones are used, setting the
    // items again redraws its row without the lock.
    if (cMineUsed < ItemRendererListStone::cMineUsedForSuperMine)
        _listenSuperMine = Dispatcher::listen(
            hub::stoneUsed, {.kstone = &KstoneOther::Mine, .value = ItemRendererListStone::cMineUsedForSuperMine},
            [this] { initData(); });
}

void ListStones::updateStone(std::vector<Kstone*> rgkstone) {
    // Touches are off while the rows are rewritten; initData() ends by turning them on, so an
    // early return there would leave the list dead to input.
    setTouchable(false);
    _rgkstone = std::move(rgkstone);
    initData();
}

void ListStones::initData() {
    if (_rgkstone == KstoneTime::rg()) Player::inst().checkTimeTutorial();
    std::vector<std::shared_ptr<ItemStone>> rgitem;
    // The whole list is compared, order included, so a part of this family gets no bonus row.
    if (_rgkstone == KstoneOther::rg()) {
        auto bonus = std::make_shared<ItemStone>();
        bonus->dobIcon = DisplayH::makeTextFieldSmall(LS("stones.bonus_icon"), 80 / s(), Kfont::KoriganBold);
        rgitem.push_back(std::move(bonus));
    }
    for (Kstone* kstone : _rgkstone) {
        if (kstone->fHidden() || kstone == &KstoneOther::SuperSailing) continue;
        auto item = std::make_shared<ItemStone>();
        item->kstone = kstone;
        item->text = kstone->nameDisplay();
        item->functionDobIcon = [kstone](ItemVH::Deliver deliver) {
            // The callback owns its copies of the name and of deliver, so it stays valid if the
            // picture arrives after this function has returned.
            kstone->getDob([deliver = std::move(deliver), name = kstone->nameDisplay()](const LootPicture& picture) {
                LootFloat::buildDob(picture, name, deliver);
            });
        };
        rgitem.push_back(std::move(item));
    }
    // Written over the rows there are, so switching families reuses them.
    for (std::size_t i = 0; i < rgitem.size(); ++i) {
        // With 5 rows and 3 new items, three are overwritten and the last two removed; with 3 rows
        // and 5 items, two are added.
        if (i < _listcollection->length()) _listcollection->setAt(rgitem[i], i);
        else _listcollection->add(rgitem[i]);
    }
    while (_listcollection->length() > rgitem.size()) _listcollection->removeAt(_listcollection->length() - 1);
    setTouchable(true);
}
