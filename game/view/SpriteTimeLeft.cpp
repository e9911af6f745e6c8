/*
 * Shows a job's remaining time in a small box that follows the workable's UPDATE_TIME_LEFT events.
 * The constructor lays out title, time and background and then starts listening; onUpdateTimeLeft
 * asks for the seconds again, rewrites the text and fits it. Two separate means hide the box:
 * visibility for a job without a known time, and alpha, faded where a juggler is at hand, for a
 * workable that does not want its time shown.
 */
#include "view/SpriteTimeLeft.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Workable.h"
#include "view/helpers/DisplayH.h"
#include "helpers/EventStrings.h"
#include "platform/display/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "view/ScreenContext.h"
#include "view/dialog/Dlg.h"

namespace {

double S() { return AssetScale::scale(); }

constexpr double kSizeFont = 64;

}  // namespace

// _timeleft is initialised through secondsJob, which reads _workable and _fIgnoreResources, so the
// class must declare both before it. A negative widthDlg selects 416 divided by the asset scale.
SpriteTimeLeft::SpriteTimeLeft(const std::shared_ptr<ScreenContext>& context, Workable* workable, const std::string& stTitle,
                               double widthDlg, bool fIgnoreResources)
    : _context(context),
      _workable(workable),
      _widthDlg(widthDlg < 0 ? 416 / S() : widthDlg),
      _fIgnoreResources(fIgnoreResources),
      _timeleft(secondsJob() * 1000) {
    double dyText = 0;
    if (!stTitle.empty()) {
        _labelTitle = DisplayH::makeTextFieldSmall(stTitle, kSizeFont / S(), Kfont::KoriganBold);
        fitToBox(*_labelTitle);
        addChild(_labelTitle);
        dyText = kSizeFont / S();
    }
    _labelTime = DisplayH::makeTextFieldSmall(stTime(), kSizeFont / S(), Kfont::KoriganBold);
    fitToBox(*_labelTime);
    _labelTime->setY(dyText);
    addChild(_labelTime);

    if (auto texture = Dlg::textureBg()) {
        // Measured before the background joins, so only the texts count; 1.2 times the size placed
        // at -0.1 leaves a tenth free on each side.
        const double dyTexts = getBounds(this).height;
        _imageBg = std::make_shared<plat::Image>(texture);
        _imageBg->setWidth(1.2 * _widthDlg);
        _imageBg->setHeight(1.2 * dyTexts);
        _imageBg->setPosition(-0.1 * _widthDlg, -0.1 * dyTexts);
        addChildAt(_imageBg, 0);
    }

    if (_workable) {
        _listenUpdate = plat::ScopedListener(_workable->events(), std::string(EventStrings::UPDATE_TIME_LEFT),
                                             [this](plat::Event&) { onUpdateTimeLeft(); });
        // Set directly, because fadeTo may need shared_from_this, which is not available during
        // construction.
        if (!_workable->fShowTimeLeft()) setAlpha(0);
    }
    addEventListener(plat::events::kRemovedFromStage, [this](plat::Event&) { _listenUpdate.reset(); });
}

double SpriteTimeLeft::secondsJob() const {
    return _workable ? _workable->getSecondsJobLasts(secondsForever, false, _fIgnoreResources) : secondsForever;
}

std::string SpriteTimeLeft::stTime() const {
    return _timeleft.dtick() > dtickLongTime ? LS("hud.long_time") : _timeleft.getStringShort();
}

void SpriteTimeLeft::fitToBox(plat::TextField& label) const {
    // Only shrinks: a label 500 wide in a box of 416 is scaled by 0.7904 to 395.2, which is 95 %
    // of the box.
    if (label.width() > _widthDlg) label.setScale(label.scaleX() * 0.95 * _widthDlg / label.width());
}

void SpriteTimeLeft::onUpdateTimeLeft() {
    const double seconds = secondsJob();
    // A job whose end is unknown shows no time; the next known time shows the box again.
    if (seconds >= secondsForever || seconds == 0) {
        setVisible(false);
    } else {
        _timeleft.setDtick(seconds * 1000);
        setVisible(true);
    }
    // _workable is not null here, as the constructor attaches this handler only when there is one.
    const bool fShow = _workable->fShowTimeLeft();
    if (alpha() == 0 && fShow) fadeTo(1);
    if (!fShow) {
        fadeTo(0);
        return;
    }
    _labelTime->setText(stTime());
    fitToBox(*_labelTime);
    if (_imageBg) _imageBg->setWidth(1.2 * _widthDlg);
}

void SpriteTimeLeft::fadeTo(double alphaTarget) {
    const auto context = _context.lock();
    plat::Juggler* juggler = context ? context->juggler() : nullptr;
    if (!juggler) {
        setAlpha(alphaTarget);
        return;
    }
    // An earlier fade would go on pulling alpha towards its own target, so it is dropped first.
    juggler->removeTweens(this);
    auto fade = std::make_shared<plat::Tween>(shared_from_this(), 1.0);
    fade->fadeTo(alphaTarget);
    juggler->add(fade);
}
