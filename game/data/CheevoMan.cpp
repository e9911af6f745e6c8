#include "data/CheevoMan.h"

#include "helpers/Dispatcher.h"

void CheevoMan::init(const std::function<void()>& callback) {
    _fLoaded = true;
    Dispatcher::dispatchCheevoLoaded();
    if (callback) callback();
}

void CheevoMan::ensure(std::function<void()> callback) {
    if (!callback) return;
    if (_fLoaded) {
        callback();
        return;
    }
    Dispatcher::addListenerCheevoLoaded(std::move(callback)).release();
}
