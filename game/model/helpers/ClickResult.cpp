/*
 * Stores a tap's outcome and hands over its loot at once; the constructor goes through setData, so
 * loot passed there is collected too.
 */
#include "helpers/ClickResult.h"

#include "app/LangH.h"
#include "data/treasure/Loot.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlayerNotices.h"

ClickResult::ClickResult(bool fSuccess, std::shared_ptr<Loot> loot, bool fSkipMessage, int cRepeatFloatTween)
    : _cRepeatFloatTween(cRepeatFloatTween) {
    setData(fSuccess, std::move(loot), fSkipMessage);
}

void ClickResult::setData(bool fSuccess, std::shared_ptr<Loot> loot, bool fSkipMessage) {
    _fSuccess = fSuccess;
    _loot = std::move(loot);
    // The earlier loot is already replaced here, so a reused result never collects it twice.
    if (!_loot) return;
    if (const std::string ksound = _loot->getKsound(); !ksound.empty() && Dispatcher::hooks().playSound)
        Dispatcher::hooks().playSound(ksound);
    _loot->collect();
    if (!fSkipMessage) PlayerNotices::get().bottomNotice(LS("loot.found", _loot->getName()));
}
