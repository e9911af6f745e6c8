#pragma once
#include <functional>

#include "platform/core/EventDispatcher.h"

class SpriteNotify;

// Counts what waits for the player behind the Updates badge and tells listeners when the count
// may have changed. The base game has one; each event's data holds its own.
class NotMan {
public:
    static NotMan Game;

    NotMan() = default;
    NotMan(const NotMan&) = delete;
    NotMan& operator=(const NotMan&) = delete;
    virtual ~NotMan() = default;

    void setSpriteNotify(SpriteNotify* spritenotify);
    plat::ScopedListener addCallbackChange(std::function<void()> callback);
    // Something new waits: the horn, then a recount.
    void addNotify();
    // Something was taken.
    void removeNotify() { reset(); }
    void removeAllNotify();
    int getCNotify() const { return getCBuildUpdates(); }
    virtual int getCBuildUpdates() const;
    void reset();

private:
    SpriteNotify* _spritenotify = nullptr;
    plat::EventDispatcher _events;
};
