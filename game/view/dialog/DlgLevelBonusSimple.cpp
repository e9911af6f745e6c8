/*
 * Runs a level-up chooser from its seed to its payout. The constructor seeds the shared stream,
 * open draws the offer and builds the tiles, choose passes the pick to a collect screen, and that
 * screen's call back reaches onCollectClosed, which spends the bonus. The offer depends on the
 * stream's state, so nothing may draw from it between the seeding and generateRandomAttrB.
 */
#include "view/dialog/DlgLevelBonusSimple.h"

#include <stdexcept>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/building/AttrB.h"
#include "data/daily/LevelBonus.h"
#include "data/daily/LevelBonusOffers.h"
#include "helpers/ClickHelper.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Rndm.h"
#include "platform/display/Button.h"
#include "special/SpecialData.h"
#include "special/SpecialPlayer.h"
#include "view/dialog/DlgAttrBCollect.h"

namespace {

// Runs before the panel is built, so the stream is seeded ahead of every other step of the opening.
std::string seedAndTitle(LevelBonus& levelbonus, const std::optional<std::string>& stTitle) {
    // The seed is kept in the bonus, so opening the same bonus again starts the stream from the
    // same point.
    if (!levelbonus.seed) levelbonus.generateSeed();
    Rndm& rndm = Rndm::shared();
    rndm.reset();
    rndm.setSeed(*levelbonus.seed);
    if (stTitle) return *stTitle;
    if (levelbonus.fNonLevelBonus()) return LS("level_bonus.title_bonus");
    return LS("level_bonus.title", Kfont::formatInteger(levelbonus.level));
}

}  // namespace

DlgLevelBonusSimple::DlgLevelBonusSimple(LevelBonus& levelbonus, FunctionTriggered functionTriggered,
                                         SpecialData* specialdata, std::optional<std::string> stTitle)
    : Dlg(-1, seedAndTitle(levelbonus, stTitle), true),
      _levelbonus(levelbonus),
      _specialdata(specialdata),
      _functionTriggered(std::move(functionTriggered)) {}

void DlgLevelBonusSimple::open() {
    // Drawn even when no panel was built, so the offer exists either way.
    _rgattrB = generateRandomAttrB(levelOffer());
    if (fBuilt()) {
        _choicetiles = ChoiceTiles(*this, _togglegroup, _rgattrB);
        _buttonChoose = DisplayH::makeButton(LS("level_bonus.choose"));
        addDob(_buttonChoose, 20, static_cast<int>((dxPanel() - _buttonChoose->width()) / 2));
        _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { choose(); });
        updateHeight();
    }
    showModal();
}

double DlgLevelBonusSimple::levelOffer() const {
    if (!_levelbonus.fNonLevelBonus()) return _levelbonus.level;
    // Without event data the base game's own track gives the level.
    ClickHelper& clickhelper = _specialdata ? _specialdata->getClickHelper() : *ClickHelper::Game;
    return clickhelper.getLevel();
}

DlgLevelBonusSimple::RgAttrB DlgLevelBonusSimple::generateRandomAttrB(double) { throw std::logic_error("Override"); }

void DlgLevelBonusSimple::choose() {
    if (_rgattrB.empty()) return;
    // The pick is stored before the collect screen is made, as onCollectClosed reads it after this
    // chooser is gone from view.
    _rgattrbSelected = {_rgattrB[ChoiceTiles::iSelected(_togglegroup)]};
    // The collect screen's call back comes after this chooser has closed, and runs its steps.
    auto self = std::static_pointer_cast<DlgLevelBonusSimple>(shared_from_this());
    // The call back has to exist before the collect screen does, so it gets an empty weak pointer
    // that is filled afterwards; a strong one would make the screen own itself.
    auto weak = std::make_shared<std::weak_ptr<DlgAttrBCollect>>();
    auto collect = std::make_shared<DlgAttrBCollect>(_rgattrbSelected, [weak, self] {
        if (auto dlg = weak->lock()) dlg->close();
        self->onCollectClosed();
    });
    *weak = collect;
    collect->showModal();
    auto functionTriggered = std::move(_functionTriggered);
    close();
    if (functionTriggered) functionTriggered(_levelbonus);
}

void DlgLevelBonusSimple::onCollectClosed() {
    // A bonus already spent, by another chooser of it, pays nothing more.
    if (_specialdata) {
        // Removal comes first and decides: the pick is triggered only if the bonus was still in
        // the event player's list.
        if (!_specialdata->getSpecialPlayer().removeLevelBonus(_levelbonus)) return;
        for (const auto& attrb : _rgattrbSelected) attrb->trigger();
    } else {
        LevelBonusOffers::collect(_levelbonus, _rgattrbSelected);
    }
}

void DlgLevelBonusSimple::close() {
    _choicetiles.stopListening();
    Dlg::close();
}
