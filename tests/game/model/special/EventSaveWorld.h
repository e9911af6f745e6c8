#pragma once
#include <memory>

#include "TestEvent.h"
#include "helpers/VersionH.h"
#include "special/SpecialEventSave.h"
#include "support/SaveWorld.h"

// An event started in a game with a save: the city's sections and the events' section, kept by
// their owners in one store.
class EventSaveWorld : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        Kspecialevent::current = nullptr;
        connectEvents();
    }
    void TearDown() override {
        event.reset();
        SpecialEventSave::resetForTests();
        SaveWorld::TearDown();
    }

    // The event as a new run of the game makes it; one row of it lives at a time.
    void renewEvent() {
        event.reset();
        event = std::make_unique<TestEvent>();
    }

    void connectEvents() {
        SpecialEventSave::resetForTests();
        SaveHelper::setSection("Special_Event", SpecialEventSave::section());
    }

    // A stored game of the city with the events' section given, as a start reads it.
    void storeGame(const SaveObject& events) {
        writeStore(events);
        startRun();
        ASSERT_EQ(player.gold, 42) << "the city's game loaded";
    }

    // The city's game with its 42 gold and the events' section given.
    static SaveObject gameWith(const SaveObject& events) {
        return {{"id", 77},
                                   {"General", SaveObject::object()},
                                   {"Player", {{"dtickPlayed", 5000}, {"gold", 42}, {"fClearSteamXmas", true}}},
                                   {"BuildPhase", SaveObject::object()},
                                   {"versionCurrent", VersionH::versionCurrent()},
                                   {"Special_Event", events},
                                   {"date", SaveHelper::dateToText(kNow - 60'000)}};
    }

    // The store file holds that game.
    void writeStore(const SaveObject& events) const {
        const SaveObject object = gameWith(events);
        auto opened = plat::KeyValueStore::open(storeFile());
        ASSERT_TRUE(opened) << opened.error();
        (*opened)->setText("save", "objectSave", object.dump());
        (*opened)->set("save", "exists", true);
        ASSERT_EQ((*opened)->flush(), "");
    }

    // The application starts again on the store file, at the game time given.
    void startRun(double dateNow = kNow) {
        restart();
        TimeHelper::setDateServer(dateNow);
        connectEvents();
        connectMore();
        SaveHelper::initNormal(false, {});
    }
    // More sections of the city a test saves beside the events'.
    virtual void connectMore() {}

    SaveObject storedSave() const {
        const nlohmann::json text = storedOnDisk("objectSave");
        return text.is_string() ? SaveObject::parse(text.get<std::string>()) : SaveObject();
    }

    // A record of the test event saved an hour before now.
    static SaveObject recordAnHourAgo(double cCandy) {
        return {{"cCandy", cCandy}, {"stone", {{"Gem", 3}}}, {"stoneBought", {{"Gem", 2}}},
                {"multiplierBuilding", 4}, {"dtickSave", kNow - 3'600'000}, {"cAdsCanWatch", 1}};
    }

    std::unique_ptr<TestEvent> event = std::make_unique<TestEvent>();
};
