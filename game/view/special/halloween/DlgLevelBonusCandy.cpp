/*
 * Fills the base chooser with the event's offers and hangs two tutorial steps on it. The offer is
 * drawn in generateRandomAttrB(), which also schedules the arrow; onCollectClosed() lets the base
 * finish and then has the mascot speak.
 */
#include "view/special/halloween/DlgLevelBonusCandy.h"

#include "app/MainUITester.h"
#include "data/daily/LevelBonus.h"
#include "platform/app/Engine.h"
#include "platform/display/Juggler.h"
#include "platform/display/Button.h"
#include "special/TutSpecial.h"
#include "special/halloween/LevelBonusHalloween.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "view/TutSpecialArrow.h"
#include "view/helpers/DisplayH.h"
#include "view/special/DlgSpecialEvent.h"

// The tutorial is decided once, here: if the running flag changes while the chooser is open, arrow
// and mascot still follow the same answer.
DlgLevelBonusCandy::DlgLevelBonusCandy(LevelBonus& levelbonus, SpecialDataHalloween& data)
    : DlgLevelBonusSimple(levelbonus, {}, &data), _data(data),
      _fTutorial(TutSpecial::fTutorialRunning && levelbonus.level == 1) {}

DlgLevelBonusSimple::RgAttrB DlgLevelBonusCandy::generateRandomAttrB(double) {
    RgAttrB offer = level_bonus_halloween::offerLevel(_levelbonus, _data);
    if (_fTutorial) pointTutorialArrow();
    return offer;
}

void DlgLevelBonusCandy::pointTutorialArrow() {
    if (!MainUITester::engine) return;
    // shared_from_this() needs an owning shared_ptr, so this must not be reached from the
    // constructor.
    std::weak_ptr<DlgLevelBonusCandy> weak = std::static_pointer_cast<DlgLevelBonusCandy>(shared_from_this());
    MainUITester::engine->juggler().delayCall(secondsArrow, [weak] {
        auto self = weak.lock();
        // By the time the delay is over the dialog may be gone or the button taken off it; the
        // parent is dereferenced below.
        if (!self || !self->_buttonChoose || !self->_buttonChoose->parent()) return;
        // The arrow's picture points up: it stands under the button.
        const plat::Button& button = *self->_buttonChoose;
        const auto arrow = DisplayH::menuTexture("Button_Arrow");
        // Centres the arrow on the button: a button at x 100, 200 wide, puts a 50 wide arrow at
        // 175.
        TutSpecialArrow::addArrow(*button.parent(), button.x() + (button.width() - arrow->width()) / 2,
                                  button.y() + button.height() + arrow->height() / 2);
    });
}

void DlgLevelBonusCandy::onCollectClosed() {
    // Copied before the base call, so that nothing after it reads a member, even if that call lets
    // the dialog go.
    const bool fTutorial = _fTutorial;
    DlgLevelBonusSimple::onCollectClosed();
    if (!fTutorial) return;
    auto mascot = std::make_shared<DlgSpecialEvent>(std::vector<std::string>{stTutorialCollected}, DlgSpecialEvent::Options{});
    mascot->start();
}
