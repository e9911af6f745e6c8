#pragma once
#include "helpers/VersionH.h"
#include "special/Kspecialevent.h"
#include "special/SpecialEventSave.h"
#include "support/SaveWorld.h"

// A game with a save whose events' section a test writes: the city's sections and the events'
// section kept by their owners in one store, and runs of the application started on it.
class EventStoreWorld : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        Kspecialevent::current = nullptr;
        connectEvents();
    }
    void TearDown() override {
        SpecialEventSave::resetForTests();
        SaveWorld::TearDown();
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
        endRun();
        restart();
        TimeHelper::setDateServer(dateNow);
        connectEvents();
        connectMore();
        SaveHelper::initNormal(false, {});
    }
    // What of the run before goes with it, beside the save's owners.
    virtual void endRun() {}
    // More sections of the city a test saves beside the events'.
    virtual void connectMore() {}

    SaveObject storedSave() const {
        const nlohmann::json text = storedOnDisk("objectSave");
        return text.is_string() ? SaveObject::parse(text.get<std::string>()) : SaveObject();
    }
};
