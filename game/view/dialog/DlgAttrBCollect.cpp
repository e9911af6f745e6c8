/*
 * Shows collected benefits and runs a callback once the player has confirmed them. The constructor
 * unwraps each benefit and sorts it into amounts, a worker tile or a text line, then adds the OK
 * button, which stays disabled for a short delay. showModal may first ask a question about
 * assigned workers. A press locks the button, lets the amounts animate if there are some, and then
 * runs the callback once.
 */
#include "view/dialog/DlgAttrBCollect.h"

#include "data/Kgame.h"
#include "view/TutorialArrow.h"

#include <algorithm>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Player.h"
#include "data/ResVal.h"
#include "data/building/AttrBDaily.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBRandom.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBResSupply.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/worker/Kworker.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/app/Engine.h"
#include "platform/display/Juggler.h"
#include "helpers/ads/AdMan.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/AttrBIcon.h"
#include "view/SpriteSelectorWork.h"
#include "view/dialog/DlgYesNo.h"
#include "view/effects/SpriteResvalToCurrent.h"
#include "view/menu/BuildablePictures.h"

namespace {

double S() { return AssetScale::scale(); }

// The amount a benefit counts into the totals, if it is one.
std::optional<ResVal> resvalOf(const AttrB& attrb) {
    if (const auto* res = dynamic_cast<const AttrBRes*>(&attrb)) return ResVal(res->kresource.getName(), res->value);
    // This amount has no resource name, so it goes in with an empty one and the value's last flag
    // set.
    if (const auto* genstat = dynamic_cast<const AttrBGenStat*>(&attrb)) return ResVal("", genstat->value(), false, true);
    if (const auto* confine = dynamic_cast<const AttrBResConfine*>(&attrb))
        return ResVal(confine->kresourceConfined.getName(), confine->value, true);
    if (const auto* supply = dynamic_cast<const AttrBResSupply*>(&attrb))
        return ResVal(supply->kresourceSupply.getName(), supply->valueSupply, true);
    // No amount: the constructor then tries the benefit as a worker tile and after that as text.
    return std::nullopt;
}

// The benefit's text, centred; with its icon in a square box on the left when it has one. The
// box keeps its room while the icon loads, so the rows below do not move when it arrives.
std::shared_ptr<plat::DisplayObject> makeLine(const std::shared_ptr<AttrB>& attrb, const std::string& st,
                                              double width) {
    if (!attrb->getIcon()) {
        auto line = DisplayH::makeTextFieldWrap(st, 60 / S(), width);
        line->setHAlign(plat::HAlign::Center);
        return line;
    }
    const double dxIcon = DlgAttrBCollect::dxIcon / S();
    const double dxGap = 20 / S();
    auto row = std::make_shared<plat::Sprite>();
    auto text = DisplayH::makeTextFieldWrap(st, 60 / S(), width - dxIcon - dxGap);
    text->setHAlign(plat::HAlign::Center);
    // The taller of icon and text sets the row: with an icon box of 100 and a text of 160 the row
    // is 160 high and the icon is centred at 80.
    const double dyRow = std::max(dxIcon, text->height());
    auto box = std::make_shared<plat::Quad>(dxIcon, dyRow);
    // Fully transparent: the box is there for its size alone.
    box->setAlpha(0);
    row->addChild(box);
    text->setPosition(dxIcon + dxGap, (dyRow - text->height()) / 2);
    row->addChild(text);
    std::weak_ptr<plat::Sprite> weakRow = row;
    AttrBIcon::get(*attrb, [weakRow, dxIcon, dyRow](std::shared_ptr<plat::DisplayObject> icon) {
        auto shown = weakRow.lock();
        // The icon may be missing, or may come after the row has been dropped or disposed; the
        // line then stays as text beside the empty box.
        if (!icon || !shown || shown->isDisposed()) return;
        icon->setName(DlgAttrBCollect::stNameIcon);
        shown->addChild(icon);
        BuildablePictures::fitCentred(*icon, dxIcon, dxIcon, dxIcon / 2, dyRow / 2);
    });
    return row;
}

}  // namespace

std::shared_ptr<AttrB> DlgAttrBCollect::unwrap(const std::shared_ptr<AttrB>& attrb) {
    std::shared_ptr<AttrB> shown = attrb;
    // The daily wrapper is opened before the random one, so a random benefit inside a daily one is
    // reached too. The result can be null, for example when the inner pointer is empty, and
    // callers have to allow for that.
    if (const auto* daily = dynamic_cast<const AttrBDaily*>(shown.get())) shown = daily->attrb();
    if (const auto* random = dynamic_cast<const AttrBRandom*>(shown.get())) shown = random->attrB;
    return shown;
}

DlgAttrBCollect::DlgAttrBCollect(RgAttrB rgattrB, std::function<void()> callbackComplete,
                                 std::optional<std::string> stTitleOverride)
    : Dlg(-1, stTitleOverride.value_or(LS("collect.title"))),
      _rgattrB(std::move(rgattrB)),
      _callbackComplete(std::move(callbackComplete)) {
    if (!fBuilt()) return;
    std::vector<ResVal> rgresval;
    // Text lines and worker tiles go below the amounts, in list order.
    std::vector<std::function<void()>> rgaddBelow;
    for (const auto& wrapped : _rgattrB) {
        const std::shared_ptr<AttrB> attrb = unwrap(wrapped);
        if (!attrb) continue;
        const auto* levelup = dynamic_cast<const AttrBLevelupWorker*>(attrb.get());
        // The order decides the place: an amount goes into the totals, a level-up with a worker
        // becomes a tile, and the rest becomes text if it has a descriptor. A benefit with none of
        // these is left out.
        if (auto resval = resvalOf(*attrb)) {
            rgresval.push_back(*resval);
        } else if (levelup && levelup->kworker) {
            Kworker* kworker = levelup->kworker;
            rgaddBelow.push_back([this, kworker] {
                // With several workers each gets a tile, but this member ends up holding the last
                // one.
                _spriteWorkerChange =
                    std::make_shared<SpriteSelectorWork>(kworker->workerType(), nullptr, 0.7 * dxPanel(), true);
                // A narrow quad with no pad works as a spacer above the tile.
                addDob(std::make_shared<plat::Quad>(1, 40 / S()), 0);
                // A tile 0.7 of the panel wide is centred by starting at 0.15; the text lines do
                // the same with 0.8 and 0.1.
                addDob(_spriteWorkerChange, 20, static_cast<int>(0.15 * dxPanel()));
            });
        } else if (std::string st = attrb->getStDescriptor(); !st.empty()) {
            rgaddBelow.push_back([this, st, attrb] {
                addDob(makeLine(attrb, st, 0.8 * dxPanel()), 20, static_cast<int>(0.1 * dxPanel()));
            });
        }
    }
    if (!rgresval.empty()) {
        _spriteResval = std::make_shared<SpriteResvalToCurrent>(rgresval, static_cast<int>(0.4 * dxPanel()));
        addDob(_spriteResval, 20, static_cast<int>((dxPanel() - 0.8 * dxPanel()) / 2));
    }
    // Run inside the constructor and after the amounts, so the captured this is still valid and
    // the cursor is already below them.
    for (const auto& add : rgaddBelow) add();
    _buttonOk = DisplayH::makeButton(LS("button.ok"));
    // Starts disabled, so a tap meant for the screen before does not confirm this one unseen.
    _buttonOk->setEnabled(false);
    addDob(_buttonOk, 20, static_cast<int>((dxPanel() - _buttonOk->width()) / 2));
    _buttonOk->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onOk(); });
    if (MainUITester::engine) {
        // The delayed call can outlast the dialog, so it checks this token before it touches a
        // member.
        std::weak_ptr<int> alive = _alive;
        MainUITester::engine->juggler().delayCall(secondsOkDelay, [this, alive] {
            if (!alive.expired() && !_fPressed) _buttonOk->setEnabled(true);
        });
    } else {
        // Without an engine nothing would run the delayed call, and the button would stay disabled
        // for good.
        _buttonOk->setEnabled(true);
    }
    updateHeight();
}

void DlgAttrBCollect::showModal(bool fModal, bool fAnimate) {
    if (AdMan::fShouldPlayAd()) AdMan::playAd();
    // Passes a shared reference to the dialog, so the dialog must already have a shared owner when
    // it is shown.
    if (!Kgame::fStandalone()) TutorialArrow::overrideStep(_buttonOk, "bottom", shared_from_this());
    std::string stnames;
    bool fAssigned = false;
    for (const auto& wrapped : _rgattrB) {
        const auto* levelup = dynamic_cast<const AttrBLevelupWorker*>(unwrap(wrapped).get());
        if (!levelup || !levelup->kworker) continue;
        if (!stnames.empty()) stnames += ", ";
        // Names are joined with a plain plural: two workers named Smith and Baker give "Smiths,
        // Bakers". Each worker in the list is named, also when just one of them is assigned.
        stnames += levelup->kworker->nameDisplay() + "s";
        fAssigned = fAssigned || Player::inst().fKworkerAssigned(*levelup->kworker);
    }
    // The question comes up only if at least one of the workers is assigned.
    if (!fAssigned) return Dlg::showModal(fModal, fAnimate);
    // Holds the dialog while the question is open, since it is not yet with the pop-up manager.
    auto self = std::static_pointer_cast<DlgAttrBCollect>(shared_from_this());
    DlgYesNo::show(
        LS("collect.worker_question", stnames), [self, fModal, fAnimate] { self->Dlg::showModal(fModal, fAnimate); },
        [self] { self->_hold.release(); });
}

void DlgAttrBCollect::close() {
    // The base close may drop the last owner of the dialog.
    _hold.release();
    Dlg::close();
}

void DlgAttrBCollect::onOk() {
    // Later taps stop here, so the animation and the callback cannot start twice.
    if (_fPressed || !_buttonOk->enabled()) return;
    _fPressed = true;
    _buttonOk->setEnabled(false);
    _buttonOk->removeEventListeners(plat::events::kTriggered);
    // With no amounts there is no animation to wait for.
    if (!_spriteResval) return callBack();
    std::weak_ptr<int> alive = _alive;
    _spriteResval->animate([this, alive] {
        if (!alive.expired()) callBack();
    });
}

void DlgAttrBCollect::callBack() {
    // The caller closes the screen from the callback, which may be the screen's last owner.
    auto callback = std::move(_callbackComplete);
    // A moved-from std::function has no defined content, so it is cleared by hand; a second call
    // then finds nothing to run.
    _callbackComplete = nullptr;
    if (callback) callback();
}
