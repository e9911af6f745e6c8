#pragma once
#include <functional>

#include "platform/core/EventDispatcher.h"

// What shows the count: the badge on the Updates button, which the bottom bar attaches.
class NotifyBadge {
public:
    virtual ~NotifyBadge() = default;
    virtual void setNumber(int c) = 0;
    virtual void setVisible(bool f) = 0;
    virtual void removeAllNotify() = 0;
};

// Counts what waits for the player behind the Updates badge and tells listeners when the count
// may have changed. The base game has one; each event's data holds its own.
class NotMan {
public:
    static NotMan Game;

    NotMan() = default;
    NotMan(const NotMan&) = delete;
    NotMan& operator=(const NotMan&) = delete;
    virtual ~NotMan() = default;

    void setSpriteNotify(NotifyBadge* spritenotify);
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
    NotifyBadge* _spritenotify = nullptr;
    plat::EventDispatcher _events;
};
