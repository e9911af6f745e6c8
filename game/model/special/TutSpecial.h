#pragma once
#include <memory>
#include <string_view>

#include "platform/core/EventDispatcher.h"

// The seasonal events' short tutorials: their running flag and the step events by which one event
// class tells another that the player reached a point of its tutorial. Their one bobbing arrow is
// the view's (TutSpecialArrow).
class TutSpecial {
public:
    // An event tutorial runs; cleared by the event's last tutorial step and by loading a game.
    static inline bool fTutorialRunning = false;

    static constexpr std::string_view magicHarvest = "magicHarvest";
    static constexpr std::string_view elfAdd = "elfAdd";
    static constexpr std::string_view buildSleigh = "buildSleigh";
    static constexpr std::string_view startWorkshop = "startWorkshop";

    // Starts an event tutorial: the guided tutorial goes off and the step events start afresh.
    static void init();
    static plat::EventDispatcher& eventdispatcher();

private:
    static std::unique_ptr<plat::EventDispatcher>& dispatcher();
};
