/*
 * Switches one panel between two views, both built into _content while the background stays.
 * Investing runs from the button through the resources menu to openChooser(), then to the bank's
 * saveResource() and showDeposit(). Collecting runs from the button through a confirming dialog to
 * the bank's collect() and showEmpty(). The menu, the chooser and the dialog answer later, so
 * their callbacks hold the panel weakly and check that it is not disposed; whether there is a
 * deposit is asked of the bank again at each answer.
 */
#include "view/building_ui/SpriteBankUI.h"

#include <algorithm>
#include <vector>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/bank/BankData.h"
#include "data/building/bank/Kbank.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "view/ScreenMan.h"
#include "view/building_ui/SpriteBankData.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/DlgChooseValue.h"
#include "view/dialog/DlgResValChange.h"

namespace {

double S() { return AssetScale::scale(); }

constexpr double scaleBgWidth = 1.1;
constexpr double scaleBgHeight = 1.5;
constexpr double margin = 0.08;

// "50%", "100%", "200%": the percentage as plain decimals.
std::string stPercent(double percentEarnedFull) {
    // std::to_string writes six decimals, so 0.5 gives "50.000000", then "50." and at last "50%",
    // while 0.125 ends as "12.5%". The decimal point stops the stripping of zeros, which keeps the
    // two zeros of "100".
    std::string st = std::to_string(percentEarnedFull * 100);
    st.erase(st.find_last_not_of('0') + 1);
    if (!st.empty() && st.back() == '.') st.pop_back();
    return st + "%";
}

}  // namespace

SpriteBankUI::SpriteBankUI(BankData& bankdata) : _bankdata(&bankdata) {
    if (auto texture = Dlg::textureBg()) {
        _background = std::make_shared<plat::Image>(texture);
        // The panel is larger than the dialog picture it stretches: a texture of 800 by 600
        // becomes 880 by 900.
        _background->setWidth(scaleBgWidth * texture->width());
        _background->setHeight(scaleBgHeight * texture->height());
        addChild(_background);
    }
    _content = std::make_shared<plat::Sprite>();
    addChild(_content);
    if (_bankdata->fHasData()) showDeposit();
    else showEmpty();
    setPosition((StageHelper::stageWidth() - width()) / 2, StageHelper::stageHeight() / 5);
    addEventListener(plat::events::kRemovedFromStage, [this](plat::Event& event) {
        // The target check limits this to the panel's own removal; without it a removal event
        // coming from a child, as when the views are swapped, would dispose the whole panel.
        if (event.target() == this) dispose();
    });
}

// Measured from the background or a stage-based fallback, not from the contents, so margins and
// centring stay the same whichever view is in.
double SpriteBankUI::width() const { return _background ? _background->width() : StageHelper::getWidthDlg(); }
double SpriteBankUI::height() const { return _background ? _background->height() : 0.4 * StageHelper::stageHeight(); }

void SpriteBankUI::clearContent() {
    _content->removeChildren(0, -1, true);
    // Dropping these pointers keeps the getters null for the view that is not shown; each show
    // method sets its own again.
    _buttonInvest.reset();
    _buttonCollect.reset();
    _spriteBankData.reset();
}

void SpriteBankUI::showEmpty() {
    clearContent();
    const double dx = margin * width();
    const Kbank& kbank = _bankdata->kbank();
    auto welcome = DisplayH::makeTextFieldWrap(LS("bank.welcome"), 60 / S(), width() - 2 * dx);
    welcome->setPosition(dx, margin * height());
    _content->addChild(welcome);
    const std::string rglabel[] = {LS("bank.max_vested"), LS("bank.percent_earned"), LS("bank.max_resources")};
    const std::string rgvalue[] = {TimeLeft(kbank.dtickVest()).getString(), stPercent(kbank.percentEarnedFull()),
                                   Kfont::formatInteger(kbank.cresourcesMax())};
    double y = welcome->y() + welcome->height() + 20 / S();
    // The bound must match the length of both arrays, which are paired by index. Rows advance by
    // the label's height alone.
    for (int i = 0; i < 3; ++i) {
        auto label = DisplayH::makeTextFieldSmall(rglabel[i], 55 / S(), Kfont::KoriganBold);
        auto value = DisplayH::makeTextFieldSmall(rgvalue[i], 55 / S());
        label->setPosition(dx, y);
        value->setPosition(width() / 2, y);
        value->setName("tierValue");
        y += label->height();
        _content->addChild(label);
        _content->addChild(value);
    }
    _buttonInvest = DisplayH::makeButton(LS("bank.invest"));
    _buttonInvest->setName("invest");
    _buttonInvest->setPosition((width() - _buttonInvest->width()) / 2, y + 20 / S());
    _buttonInvest->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        // The menu's callback may run after the panel is gone, so it must not capture this.
        // shared_from_this() needs the panel to be owned by a shared_ptr.
        std::weak_ptr<plat::DisplayObject> weakSelf = shared_from_this();
        ScreenMan::openMenuResource([weakSelf](Kresource& kresource) {
            if (auto self = std::static_pointer_cast<SpriteBankUI>(weakSelf.lock()); self && !self->isDisposed())
                self->openChooser(kresource);
        });
    });
    _content->addChild(_buttonInvest);
}

void SpriteBankUI::openChooser(Kresource& kresource) {
    // A deposit may have been made since the menu was opened, and the bank holds one at a time
    // here.
    if (_bankdata->fHasData()) return;
    const double cresourcesMax = _bankdata->kbank().cresourcesMax();
    // With a tier maximum of 5000, a player holding 1200 can choose up to 1200, and one holding
    // 8000 up to 5000.
    const double valueMax = std::min(cresourcesMax, kresource.getValue());
    std::weak_ptr<plat::DisplayObject> weakSelf = shared_from_this();
    // The callback keeps just this pointer, so the resource must outlive the chooser.
    Kresource* chosen = &kresource;
    _dlgChoose = DlgChooseValue::show(LS("bank.choose_amount", kresource.getName(), Kfont::formatInteger(cresourcesMax)),
                                      valueMax, [weakSelf, chosen](double value) {
                                          auto self = std::static_pointer_cast<SpriteBankUI>(weakSelf.lock());
                                          if (!self || self->isDisposed() || self->_bankdata->fHasData()) return;
                                          self->_bankdata->saveResource(*chosen, value);
                                          // The view changes only if the bank now reports a
                                          // deposit; otherwise the empty view stays with its
                                          // Invest button.
                                          if (self->_bankdata->fHasData()) self->showDeposit();
                                      });
}

void SpriteBankUI::showDeposit() {
    clearContent();
    const double dx = margin * width();
    // The full panel height is passed as the measure for the line steps, not as room to fill: the
    // last line starts at 0.66 of it.
    _spriteBankData = std::make_shared<SpriteBankData>(width() - 2 * dx, height(), *_bankdata);
    _spriteBankData->setPosition(dx, margin * height());
    _content->addChild(_spriteBankData);
    _buttonCollect = DisplayH::makeButton(LS("bank.collect"));
    _buttonCollect->setName("collect");
    _buttonCollect->setPosition((width() - _buttonCollect->width()) / 2,
                                _spriteBankData->y() + _spriteBankData->height() + 20 / S());
    _buttonCollect->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onCollect(); });
    _content->addChild(_buttonCollect);
}

void SpriteBankUI::onCollect() {
    const auto resval = _bankdata->resvalInterest();
    if (!resval) return;
    std::weak_ptr<plat::DisplayObject> weakSelf = shared_from_this();
    // The callback is needed to construct the dialog, so it gets an empty holder that is filled
    // right after. The holder is weak because a shared pointer would make the dialog own itself
    // through its callback and never be freed.
    auto weakDlg = std::make_shared<std::weak_ptr<DlgResValChange>>();
    auto dlg = std::make_shared<DlgResValChange>(std::vector<ResVal>{*resval}, [weakSelf, weakDlg] {
        if (auto shown = weakDlg->lock()) shown->close();
        auto self = std::static_pointer_cast<SpriteBankUI>(weakSelf.lock());
        // Confirming again after the deposit was collected ends here, so nothing is paid twice.
        if (!self || self->isDisposed() || !self->_bankdata->fHasData()) return;
        // Paid at the moment of confirming, with the interest of that moment.
        self->_bankdata->collect();
        self->showEmpty();
    });
    *weakDlg = dlg;
    dlg->showModal();
}
