/*
 * Marks the list loaded before telling the hub, so a listener that calls ensure again is answered
 * at once.
 */
#include "data/CheevoMan.h"

#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"

void CheevoMan::init(const std::function<void()>& callback) {
    _fLoaded = true;
    Dispatcher::dispatch(hub::cheevoLoaded);
    if (callback) callback();
}

void CheevoMan::ensure(std::function<void()> callback) {
    if (!callback) return;
    if (_fLoaded) {
        callback();
        return;
    }
    Dispatcher::listen(hub::cheevoLoaded, std::move(callback)).release();
}
