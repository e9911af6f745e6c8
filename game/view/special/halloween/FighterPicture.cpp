/*
 * Finds the fighter picture of a monster and hands it to the caller's callback by one of three
 * routes. Krampus's waits on the pictures of its catching game; with the event's own pictures in,
 * the callback runs before get returns; otherwise get schedules itself again. With no current
 * event or no delayed-call hook, the callback is dropped uncalled.
 */
#include "view/special/halloween/FighterPicture.h"

#include <string>
#include <utility>

#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "helpers/Dispatcher.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/halloween/KmonsterSolo.h"
#include "view/special/halloween/ClickModifierKrampusView.h"

namespace {

// The ladder's fighters wear the event's fighter picture; a boss's its own.
std::string nameFor(const Kmonster& kmonster, const SpecialData& specialdata) {
    if (const auto* solo = dynamic_cast<const KmonsterSolo*>(&kmonster)) return solo->nameTextureWorker();
    return specialdata.nameTextureWorker;
}

}  // namespace

void FighterPicture::get(const Kmonster& kmonster, WorkerPicture::Callback callback) {
    // Compared by address and settled before the current event is looked up, so Krampus's picture
    // does not depend on one.
    if (&kmonster == &KmonsterSolo::Krampus()) {
        ClickModifierKrampusView::whenPicturesIn([callback = std::move(callback)] {
            callback(ClickModifierKrampusView::picture(KmonsterSolo::Krampus().nameTextureWorker()));
        });
        return;
    }
    const Kspecialevent* event = Kspecialevent::current;
    if (!event || !event->specialdata()) return;
    if (const AssetStore* pictures = event->assetmanUI) {
        auto texture = pictures->getTexture(nameFor(kmonster, *event->specialdata()));
        callback(texture ? std::move(texture) : PictureLoader::placeholderTexture());
        return;
    }
    const auto& delayed = Dispatcher::hooks().delayedCall;
    if (!delayed) return;
    // The monsters live for the run: the monster outlives the wait.
    delayed(secondsRetry, [&kmonster, callback = std::move(callback)]() mutable { get(kmonster, std::move(callback)); });
}

// True says only that the workable is a monster; the callback may still be waiting, or may have
// been dropped by get.
bool FighterPicture::getForWorkable(const Workable& workable, const WorkerPicture::Callback& callback) {
    const auto* kmonster = dynamic_cast<const Kmonster*>(&workable);
    if (!kmonster) return false;
    get(*kmonster, callback);
    return true;
}
