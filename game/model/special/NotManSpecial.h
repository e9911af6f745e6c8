#pragma once
#include <functional>
#include <utility>

#include "data/NotMan.h"

// An event's update counter: what waits behind its Updates badge is what the event counts.
class NotManSpecial : public NotMan {
public:
    explicit NotManSpecial(std::function<int()> count) : _count(std::move(count)) {}
    int getCBuildUpdates() const override { return _count ? _count() : 0; }

private:
    std::function<int()> _count;
};
