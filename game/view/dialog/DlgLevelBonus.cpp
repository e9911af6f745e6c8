#include "view/dialog/DlgLevelBonus.h"

#include <algorithm>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrB.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/daily/LevelBonus.h"
#include "data/daily/LevelBonusOffers.h"
#include "helpers/Dispatcher.h"
#include "view/helpers/DisplayH.h"
#include "helpers/PlatHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "special/Kspecialevent.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/dialog/DlgRegisterUpsell.h"
#include "view/dialog/DlgSupportUpsell.h"
#include "view/dialog/Offers.h"

namespace {

double S() { return AssetScale::scale(); }

// "AND" between two bars, as wide as the panel allows.
std::shared_ptr<plat::Sprite> separatorAnd(double dxPanel) {
    auto separator = std::make_shared<plat::Sprite>();
    auto text = DisplayH::makeTextFieldSmall(LS("level_bonus.and"), 60 / S(), Kfont::KoriganBold);
    const double dxBar = std::max(0.0, (0.8 * dxPanel - text->width()) / 2 - 20 / S());
    const double dyBar = 6 / S();
    for (const double x : {0.0, dxBar + text->width() + 40 / S()}) {
        auto bar = std::make_shared<plat::Quad>(dxBar, dyBar, 0x8B5A2B);
        bar->setPosition(x, (text->height() - dyBar) / 2);
        separator->addChild(bar);
    }
    text->setX(dxBar + 20 / S());
    separator->addChild(text);
    return separator;
}

constexpr double levelRegisterInvite = 15;
// Choosing or closing this level's reward brings the support offer.
constexpr double levelSupportOffer = 20;

// The chooser a level-up opened, then its collect screen. While either is up, later levels leave
// their rewards in the Updates inbox instead of stacking another chooser, of the same oldest
// reward, over it for every level.
std::weak_ptr<Dlg>& chooserOpened() {
    static std::weak_ptr<Dlg> opened;
    return opened;
}

// A rate or a span reads better as words than beside a picture.
bool fTextOnly(const AttrB& attrb) {
    return dynamic_cast<const AttrBMultiplierXP*>(&attrb) || dynamic_cast<const AttrbShipExploreMax*>(&attrb);
}

std::string title(const LevelBonus& levelbonus) {
    if (levelbonus.fNonLevelBonus()) return LS("level_bonus.title_bonus");
    return LS("level_bonus.title", Kfont::formatInteger(levelbonus.level));
}

}  // namespace

std::shared_ptr<DlgLevelBonus> DlgLevelBonus::show(LevelBonus& levelbonus,
                                                   std::function<void(LevelBonus&)> functionTriggered) {
    auto dlg = std::make_shared<DlgLevelBonus>(levelbonus, std::move(functionTriggered));
    dlg->showModal();
    return dlg;
}

plat::ScopedListener DlgLevelBonus::listenLevelUps() {
    return Dispatcher::listen(hub::levelChange, [](const EventData& data) {
        // An event's own levels are the event's: the city's rewards wait for the city.
        if (data.fWork || Kspecialevent::current) return;
        if (const auto opened = chooserOpened().lock(); opened && opened->fShowingModal()) return;
        Player& player = Player::inst();
        if (!player.rglevelbonus.empty()) chooserOpened() = show(*player.rglevelbonus.front());
    });
}

DlgLevelBonus::DlgLevelBonus(LevelBonus& levelbonus, std::function<void(LevelBonus&)> functionTriggered)
    : Dlg(-1, title(levelbonus), true), _levelbonus(levelbonus), _functionTriggered(std::move(functionTriggered)) {
    LevelBonusOffers::Rows rows = LevelBonusOffers::draw(_levelbonus);
    _rowMain.rgattrb = std::move(rows.rgattrb);
    _rowWork.rgattrb = std::move(rows.rgattrbWork);
    _rowMult.rgattrb = std::move(rows.rgattrbMult);
    if (!fBuilt()) return;
    // The screen shows the rows in another order than they are drawn.
    addRow(_rowWork, LS("level_bonus.workers"));
    addRow(_rowMult, LS("level_bonus.stronger"));
    addRow(_rowMain, "");
    _buttonChoose = DisplayH::makeButton(LS("level_bonus.choose"));
    addDob(_buttonChoose, 20, static_cast<int>((dxPanel() - _buttonChoose->width()) / 2));
    _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { choose(); });
    updateHeight();
}

void DlgLevelBonus::addRow(Row& row, const std::string& stHeading) {
    if (row.rgattrb.empty()) return;
    if (!stHeading.empty()) addDob(DisplayH::makeTextFieldSmall(stHeading, 60 / S(), Kfont::KoriganBold));
    row.choicetiles = ChoiceTiles(*this, row.togglegroup, row.rgattrb, fTextOnly);
    if (&row == &_rowMain) return;
    auto separator = separatorAnd(dxPanel());
    addDob(separator, 20, static_cast<int>((dxPanel() - separator->width()) / 2));
}

void DlgLevelBonus::choose() {
    LevelBonusOffers::RgAttrB picks;
    for (const Row* row : {&_rowMain, &_rowMult, &_rowWork})
        if (!row->rgattrb.empty()) picks.push_back(row->selected());
    LevelBonus* levelbonus = &_levelbonus;
    auto weak = std::make_shared<std::weak_ptr<DlgAttrBCollect>>();
    auto collect = std::make_shared<DlgAttrBCollect>(picks, [weak, levelbonus, picks] {
        if (auto dlg = weak->lock()) dlg->close();
        // Only a bonus still held pays: a second call back for a spent one gives nothing.
        const double level = levelbonus->level;
        if (!LevelBonusOffers::collect(*levelbonus, picks).fDone) return;
        if (level == levelRegisterInvite && DlgRegisterUpsell::fShouldAsk())
            DlgRegisterUpsell::show(LS("register_upsell.high_level"));
    });
    *weak = collect;
    if (chooserOpened().lock().get() == this) chooserOpened() = collect;
    collect->showModal();
    auto functionTriggered = std::move(_functionTriggered);
    close();
    if (functionTriggered) functionTriggered(*levelbonus);
}

void DlgLevelBonus::close() {
    if (_fClosed) return;
    _fClosed = true;
    // Read before the base close, which may drop the last owner of the dialog.
    const bool fOfferSupport = _levelbonus.level == levelSupportOffer && !KartifactPower::SupportCoin.fCollected() &&
                               !PlatHelper::fUnderground();
    _hold.release();
    for (Row* row : {&_rowMain, &_rowMult, &_rowWork}) row->choicetiles.stopListening();
    Dlg::close();
    if (fOfferSupport) Offers::openWhenFree([] { DlgSupportUpsell::show(); });
}
