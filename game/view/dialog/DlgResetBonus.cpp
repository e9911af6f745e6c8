#include "view/dialog/DlgResetBonus.h"

#include "app/LangH.h"
#include "data/building/AttrB.h"
#include "data/building/AttrBStone.h"
#include "data/daily/ResetBonusOffers.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "view/dialog/DlgAttrBCollect.h"

namespace {

// Only the stones are pictured; the other rewards read better as words.
bool fTextOnly(const AttrB& attrb) { return !dynamic_cast<const AttrBStone*>(&attrb); }

}  // namespace

std::shared_ptr<DlgResetBonus> DlgResetBonus::show() {
    auto dlg = std::make_shared<DlgResetBonus>();
    dlg->showModal();
    return dlg;
}

DlgResetBonus::DlgResetBonus() : Dlg(-1, LS("reset_bonus.title"), true), _rgattrb(ResetBonusOffers::draw()) {
    if (!fBuilt()) return;
    _choicetiles = ChoiceTiles(*this, _togglegroup, _rgattrb, fTextOnly);
    _buttonChoose = DisplayH::makeButton(LS("level_bonus.choose"));
    addDob(_buttonChoose, 20, static_cast<int>((dxPanel() - _buttonChoose->width()) / 2));
    _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { choose(); });
    updateHeight();
}

void DlgResetBonus::choose() {
    const std::shared_ptr<AttrB> attrb = _rgattrb[ChoiceTiles::iSelected(_togglegroup)];
    auto weak = std::make_shared<std::weak_ptr<DlgAttrBCollect>>();
    // Made before the grant, so it tells the pick as it was offered.
    auto collect = std::make_shared<DlgAttrBCollect>(ResetBonusOffers::RgAttrB{attrb}, [weak] {
        if (auto dlg = weak->lock()) dlg->close();
    });
    if (!ResetBonusOffers::collect(attrb).fDone) return;
    *weak = collect;
    collect->showModal();
    close();
}

void DlgResetBonus::close() {
    // The base close may drop the last owner of the dialog.
    _hold.release();
    _choicetiles.stopListening();
    Dlg::close();
}
