/*
 * Plays one looping strip of frames in two stretches, each ending where the player's ghost timer
 * says the trap should rest. The player's two events start the movement through animateClose, and
 * the global second tick keeps the countdown label current. The juggler drives advanceTime through
 * the small Frames object, and stopWhereDue checks after each frame whether to stop. The timer is
 * asked anew each time, so no separate open or shut state has to be kept in step.
 */
#include "view/special/halloween/SpriteButtonGhost.h"

#include <utility>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/bottombar/SpriteNotify.h"
#include "view/helpers/DisplayH.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kScaleTrap = 1.3;
constexpr double kSizeLabel = 48;
constexpr double kWidthLabel = 180;
constexpr double kHeightLabel = 60;
constexpr double kScaleNotify = 0.5;
constexpr const char* kSoundTrap = "Trap";
}  // namespace

void SpriteButtonGhost::Frames::advanceTime(double seconds) {
    // The pointer is empty once the button is destroyed, so a step the juggler still holds does
    // nothing.
    if (trap) trap->advanceTime(seconds);
}

SpriteButtonGhost::SpriteButtonGhost(SpecialPlayerHalloween& specialplayer,
                                     std::vector<std::shared_ptr<plat::Texture>> frames, plat::Juggler* juggler)
    : _specialplayer(specialplayer), _frames(std::move(frames)), _juggler(juggler), _step(std::make_shared<Frames>()),
      _timeleft(specialplayer.getSecondsUntilGhost() * 1000) {
    setName("ghostTrap");
    _step->trap = this;
    auto close = [this](plat::Event&) { animateClose(); };
    // Both events run the same animation; which way it ends depends on the timer when stopWhereDue
    // looks.
    _subTriggered = plat::ScopedListener(_specialplayer.events(), "ghost_triggered", close);
    // Caught, the ghost's next return counts down at once.
    _subClicked = plat::ScopedListener(_specialplayer.events(), "ghost_clicked", [this](plat::Event&) {
        onSecond();
        animateClose();
    });
    _subSecond = TimerGlobalSeconds::addEventListener([this] { onSecond(); });
    // With no frames the picture has no texture, and the button still stands.
    _imageTrap = std::make_shared<plat::Image>(_frames.empty() ? nullptr : _frames.front());
    _imageTrap->setName("trap");
    // Index 16 must exist, so a full trap has at least 17 frames.
    if (_frames.size() > iFrameShut) _imageTrap->setScale(kScaleTrap / s());
    // A trap without its frames stands in at a bar button's size.
    else if (_imageTrap->texture() && _imageTrap->texture()->width() > 0)
        _imageTrap->setScale(kWidthLabel / s() / _imageTrap->texture()->width());
    addChild(_imageTrap);
    // As wide as a bar button, the time shrinking to fit, so that its box stays clear of the badge
    // on the neighbour's corner over a wider trap; edged in white to read on any trap.
    const double width = kWidthLabel / s();
    _labelTime = DisplayH::makeTextFieldScale("", kSizeLabel / s(), static_cast<int>(width), static_cast<int>(kHeightLabel / s()),
                                              Kfont::MyriadBold, 0x000000);
    DisplayH::addOutline(*_labelTime, 0xFFFFFF);
    _labelTime->setName("ghostTime");
    _labelTime->setTouchable(false);
    addChild(_labelTime);
    onSecond();
    // If the ghost is already back when the button is built, no event will follow for it, so the
    // closing starts here.
    if (fTriggered()) animateClose();
}

// Cuts the raw pointer back to this button; isFinished() then reports the step as done.
SpriteButtonGhost::~SpriteButtonGhost() { _step->trap = nullptr; }

bool SpriteButtonGhost::fTriggered() const { return _specialplayer.getSecondsUntilGhost() <= 0; }

void SpriteButtonGhost::onSecond() {
    if (fTriggered()) {
        _labelTime->setVisible(false);
        return;
    }
    // The timer counts in seconds and TimeLeft is fed milliseconds: 90 s become 90000.
    _timeleft.setDtick(_specialplayer.getSecondsUntilGhost() * 1000);
    _labelTime->setText(_timeleft.getStringShort());
    // Centred after the text is set, as its width may have changed.
    _labelTime->setX((_imageTrap->width() - _labelTime->width()) / 2);
    _labelTime->setVisible(true);
    addChild(_labelTime);
}

void SpriteButtonGhost::animateClose() {
    _fPlaying = true;
    // Already on the resting frame, or with too few frames, nothing plays. This also keeps an
    // empty list from reaching the modulo by its size below.
    if (stopWhereDue()) return;
    if (!_juggler) {
        // No frames pass: the trap goes round to where it waits.
        while (_fPlaying) {
            // The loop ends because it steps through every index and the resting frame is one of
            // them: with 24 frames, from 23 it goes to 0 and on to 16.
            showFrame((_iFrame + 1) % static_cast<int>(_frames.size()));
            stopWhereDue();
        }
        return;
    }
    _secondsFrame = 0;
    // An event during play must not put the step on the juggler twice.
    if (!_juggler->contains(_step.get())) _juggler->add(_step);
}

void SpriteButtonGhost::advanceTime(double seconds) {
    if (!_fPlaying) return;
    _secondsFrame += seconds;
    // A slow frame can advance several pictures: 0.1 s plays two and carries about 0.017 s over.
    // The slack keeps rounding from holding a picture back one frame.
    while (_fPlaying && _secondsFrame >= 1 / framesPerSecond - plat::kTimeSlack) {
        _secondsFrame -= 1 / framesPerSecond;
        showFrame((_iFrame + 1) % static_cast<int>(_frames.size()));
        // Checked after each picture, so a long frame cannot run past the resting one.
        stopWhereDue();
    }
}

void SpriteButtonGhost::showFrame(int iFrame) {
    _iFrame = iFrame;
    _imageTrap->setTexture(_frames[iFrame]);
}

// Rests on frame 16 while the ghost is back and on the last frame otherwise. Reaching the shut
// frame brings the badge and the sound; reaching the open one takes the badge away, so the badge
// stays until the trap has fully opened.
bool SpriteButtonGhost::stopWhereDue() {
    const int iFrameLast = static_cast<int>(_frames.size()) - 1;
    const bool fTrapShut = fTriggered();
    // A trap of too few frames has nothing to play: it stands.
    const bool fDue = iFrameLast < iFrameShut || (fTrapShut ? _iFrame == iFrameShut : _iFrame == iFrameLast);
    if (!fDue) return false;
    _fPlaying = false;
    if (_juggler) _juggler->remove(_step.get());
    if (!fTrapShut) {
        removeNotify();
        return true;
    }
    showNotify();
    KsoundHalloween::play(kSoundTrap);
    return true;
}

void SpriteButtonGhost::showNotify() {
    if (!_spriteNotify) {
        _spriteNotify = SpriteNotify::buildSpriteGeneric();
        _spriteNotify->setName("ghostNotify");
        _spriteNotify->setScale(kScaleNotify);
    }
    // Centres the badge on the trap's upper right corner: a 40 by 40 badge on a trap 100 wide goes
    // to (80, -20). The scale is set earlier because the width includes it.
    _spriteNotify->setPosition(_imageTrap->width() - _spriteNotify->width() / 2, -_spriteNotify->height() / 2);
    addChild(_spriteNotify);
}

void SpriteButtonGhost::removeNotify() {
    // Only taken off the button; the badge is kept for the next closing.
    if (_spriteNotify) _spriteNotify->removeFromParent();
}

void SpriteButtonGhost::dispose() {
    // Listeners go first, so neither an event nor the second tick reaches the button after its
    // disposal.
    _subTriggered = {};
    _subClicked = {};
    _subSecond = {};
    _fPlaying = false;
    if (_juggler) _juggler->remove(_step.get());
    plat::Sprite::dispose();
}
