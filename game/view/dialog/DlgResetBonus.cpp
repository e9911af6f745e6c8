#include "view/dialog/DlgResetBonus.h"

#include "app/LangH.h"
#include "assets/Ksound.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/building/AttrB.h"
#include "helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "view/dialog/DlgAttrBCollect.h"

std::shared_ptr<DlgResetBonus> DlgResetBonus::show() {
    auto dlg = std::make_shared<DlgResetBonus>();
    dlg->showModal();
    return dlg;
}

DlgResetBonus::DlgResetBonus() : Dlg(-1, LS("reset_bonus.title"), true), _rgattrb(ResetBonusOffers::draw()) {
    if (!fBuilt()) return;
    for (std::size_t i = 0; i < _rgattrb.size(); ++i) {
        auto button = DisplayH::makeButton(_rgattrb[i]->getStDescriptor());
        DisplayH::scaleToSize(*button, 0.8 * dxPanel());
        addDob(button, 10, static_cast<int>((dxPanel() - button->width()) / 2));
        button->addEventListener(plat::events::kTriggered, [this, i](plat::Event&) {
            Ksound::Button_Click.play();
            select(i);
        });
        _rgbutton.push_back(std::move(button));
    }
    select(0);
    _buttonChoose = DisplayH::makeButton(LS("level_bonus.choose"));
    addDob(_buttonChoose, 20, static_cast<int>((dxPanel() - _buttonChoose->width()) / 2));
    _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { choose(); });
    updateHeight();
}

void DlgResetBonus::select(std::size_t i) {
    _iSelected = i;
    for (std::size_t j = 0; j < _rgbutton.size(); ++j) _rgbutton[j]->setAlpha(j == i ? 1 : 0.5);
}

void DlgResetBonus::choose() {
    if (!Player::inst().removeResetBonus()) return;
    const std::shared_ptr<AttrB> attrb = _rgattrb[_iSelected];
    auto weak = std::make_shared<std::weak_ptr<DlgAttrBCollect>>();
    auto collect = std::make_shared<DlgAttrBCollect>(ResetBonusOffers::RgAttrB{attrb}, [weak] {
        if (auto dlg = weak->lock()) dlg->close();
    });
    *weak = collect;
    collect->showModal();
    attrb->trigger();
    NotMan::Game.reset();
    close();
}

void DlgResetBonus::close() {
    // The base close may drop the last owner of the dialog.
    _hold.release();
    Dlg::close();
}
