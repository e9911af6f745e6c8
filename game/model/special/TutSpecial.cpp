/*
 * Starts each event tutorial with a new dispatcher: init() destroys the old one with its
 * listeners, so callers must fetch eventdispatcher() again afterwards.
 */
#include "special/TutSpecial.h"

#include "helpers/Tutorial.h"

std::unique_ptr<plat::EventDispatcher>& TutSpecial::dispatcher() {
    static std::unique_ptr<plat::EventDispatcher> events = std::make_unique<plat::EventDispatcher>();
    return events;
}

void TutSpecial::init() {
    Tutorial::fEnabled = false;
    dispatcher() = std::make_unique<plat::EventDispatcher>();
    fTutorialRunning = true;
}

plat::EventDispatcher& TutSpecial::eventdispatcher() { return *dispatcher(); }
