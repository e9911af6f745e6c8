#pragma once
#include <memory>

#include "TestEvent.h"
#include "support/EventStoreWorld.h"

// An event started in a game with a save: the city's sections and the events' section, kept by
// their owners in one store.
class EventSaveWorld : public EventStoreWorld {
protected:
    void TearDown() override {
        event.reset();
        EventStoreWorld::TearDown();
    }

    // The event as a new run of the game makes it; one row of it lives at a time.
    void renewEvent() {
        event.reset();
        event = std::make_unique<TestEvent>();
    }

    // A record of the test event saved an hour before now.
    static SaveObject recordAnHourAgo(double cCandy) {
        return {{"cCandy", cCandy}, {"stone", {{"Gem", 3}}}, {"stoneBought", {{"Gem", 2}}},
                {"multiplierBuilding", 4}, {"dtickSave", kNow - 3'600'000}, {"cAdsCanWatch", 1}};
    }

    std::unique_ptr<TestEvent> event = std::make_unique<TestEvent>();
};
