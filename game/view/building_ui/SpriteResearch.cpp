/*
 * Shows a running research and replaces itself with the reward dialog when it is over. The
 * constructor either lays out the labels and starts the countdown or, if the level is not busy,
 * goes straight to handOver(). From then on the countdown's own change events refresh the text,
 * while changes of the research recompute the time left from the game date. The complete event, if
 * listened for, leads to the same handOver(), which opens one dialog at most.
 */
#include "view/building_ui/SpriteResearch.h"

#include <algorithm>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/building/AttrB.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/ResearchQuote.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/DlgAttrbSpecial.h"

namespace {

double S() { return AssetScale::scale(); }

constexpr double margin = 0.08;
constexpr double percentTime = 0.6;

}  // namespace

SpriteResearch::SpriteResearch(BuildPhaseResearch& level, bool fAddBg, bool fAddListener, double dxWidthTime)
    : _level(&level), _dxWidthTime(dxWidthTime), _timeleft(0) {
    _width = StageHelper::getWidthDlg();
    if (auto texture = fAddBg ? Dlg::textureBg() : nullptr) {
        _background = std::make_shared<plat::Image>(texture);
        // Only the width is known here; the height follows once the last label is placed, since
        // the wrapped reward text decides how tall the panel is.
        _background->setWidth(_width);
        addChild(_background);
    }
    if (fAddListener)
        _listenComplete = plat::ScopedListener(level.eventdispatcher, "complete", [this](plat::Event&) { handOver(); });
    // The labels stay null on this path, which is why showTime() checks for its label.
    if (!level.fBusy()) {
        handOver();
        return;
    }
    const double dx = margin * _width;
    _labelTitle = DisplayH::makeTextFieldSmall(LS("research.title"), 70 / S(), Kfont::KoriganBold);
    _labelTitle->setPosition(dx, 40 / S());
    addChild(_labelTitle);
    const auto& quote = level.researchQuote();
    _labelReward = DisplayH::makeTextFieldWrap(quote ? quote->attrb->getStDescriptor() : std::string(), 55 / S(),
                                               _width - 2 * dx);
    _labelReward->setPosition(dx, _labelTitle->y() + _labelTitle->height() + 20 / S());
    addChild(_labelReward);
    _labelTimeTitle = DisplayH::makeTextFieldSmall(LS("research.time_left"), 60 / S(), Kfont::KoriganBold);
    _labelTimeTitle->setPosition(dx, _labelReward->y() + _labelReward->height() + 20 / S());
    addChild(_labelTimeTitle);
    // Only exactly -1 picks the default: a panel 1000 wide gives the countdown 600.
    const double dxTime = _dxWidthTime == -1 ? percentTime * _width : _dxWidthTime;
    _labelTime = DisplayH::makeTextFieldScale("", 60 / S(), static_cast<int>(dxTime), static_cast<int>(80 / S()),
                                              Kfont::KoriganBold);
    _labelTime->setPosition(dx, _labelTimeTitle->y() + _labelTimeTitle->height());
    addChild(_labelTime);
    if (_background) _background->setHeight(_labelTime->y() + _labelTime->height() + 40 / S());

    _timeleft.setDtick(dtickLeft(), true);
    // The countdown was set before its listener exists, so the first text has to be written by
    // hand.
    showTime();
    _listenCountdown = plat::ScopedListener(_timeleft.events(), plat::events::kChange, [this](plat::Event&) { showTime(); });
    _listenChange = level.addListenerChange([this](plat::Event&) {
        _timeleft.setDtick(dtickLeft(), true);
        showTime();
    });
}

SpriteResearch::~SpriteResearch() = default;

void SpriteResearch::dispose() {
    _listenComplete.reset();
    _listenChange.reset();
    _listenCountdown.reset();
    _listenAdded.reset();
    // The listeners go before the countdown they follow is destroyed.
    _timeleft.destroy();
    plat::Sprite::dispose();
}

double SpriteResearch::dtickLeft() const {
    const auto& dateStart = _level->dateResearch();
    const auto now = TimeHelper::getDateNow();
    if (!dateStart || !now) return 0;
    // A start at 1000 with a length of 500 leaves 300 at 1200; at 1600 the result would be -100
    // and is held at 0. A missing start or current date also counts as 0.
    return std::max(0.0, *dateStart + _level->dtickUnlocked() - *now);
}

void SpriteResearch::showTime() {
    if (_labelTime) _labelTime->setText(_timeleft.getString());
}

void SpriteResearch::handOver() {
    // The complete listener is not dropped in this method, so a further event may arrive; the
    // dialog pointer marks the reward as already handed over.
    if (_dlgReward) return;
    _listenChange.reset();
    _listenCountdown.reset();
    _timeleft.destroy();
    // Makes any later showTime() do nothing, as the countdown is already destroyed.
    _labelTime.reset();
    _dlgReward = std::make_shared<DlgAttrbSpecial>(*_level);
    _dlgReward->showModal();
    // The panel goes: from its parent now, or from the one it is about to be given.
    setVisible(false);
    if (parent()) {
        removeFromParent(true);
        return;
    }
    // Called from the constructor there is no parent yet, so the removal waits until the panel is
    // added. The target check skips added events of other objects.
    _listenAdded = plat::ScopedListener(*this, plat::events::kAdded, [this](plat::Event& event) {
        if (event.target() == this) removeFromParent(true);
    });
}
