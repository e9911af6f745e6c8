#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/leaderboard/Kleaderboard.h"
#include "helpers/VersionH.h"
#include "special/Kspecialevent.h"
#include "special/SpecialEventSave.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "support/SaveWorld.h"

// The Halloween event started headless in a game with a save, as the start-up makes it available:
// the city's sections and the events' section in one store, the download pass answered at once
// (the sounds it was asked for kept) and the HUD counted.
class HalloweenWorld : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        Kspecialevent::current = nullptr;
        Kspecialevent::initStatic();
        connectEvents();
        SpecialEventHooks hooks;
        hooks.downloadPass = [this](const Kspecialevent& event, std::function<void()> done) {
            rgurlSound = event.getAllUrlsSound();
            done();
        };
        hooks.addUI = [this](Kspecialevent&) { ++cAddUI; };
        Kspecialevent::setHooks(std::move(hooks));
        board = SpecialDataHalloween::getLeaderboard();
        if (board) scoreBoard = {board->scoreStored(), board->scoreBonusStored()};
    }
    void TearDown() override {
        // The harvests scored on the event's board, which lives for the program.
        if (board) board->setValue(scoreBoard.first, scoreBoard.second);
        Kspecialevent::Halloween.discard();
        Kspecialevent::setHooks({});
        SpecialEventSave::resetForTests();
        SaveWorld::TearDown();
    }

    static Kspecialevent& row() { return Kspecialevent::Halloween; }
    // The running event's data and player; a test that asks before the start fails here.
    static SpecialDataHalloween& data() { return made(dynamic_cast<SpecialDataHalloween*>(row().specialdata())); }
    static SpecialPlayerHalloween& hplayer() { return made(dynamic_cast<SpecialPlayerHalloween*>(row().specialplayer)); }
    template <class T>
    static T& made(T* part) {
        if (!part) throw std::logic_error("the Halloween event is not made");
        return *part;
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
    void storeRecord(const SaveObject& record) { storeGame({{row().stidSave(), record}}); }

    void writeStore(const SaveObject& events) const {
        const SaveObject object = {{"id", 77},
                                   {"General", SaveObject::object()},
                                   {"Player", {{"dtickPlayed", 5000}, {"gold", 42}, {"fClearSteamXmas", true}}},
                                   {"BuildPhase", SaveObject::object()},
                                   {"versionCurrent", VersionH::versionCurrent()},
                                   {"Special_Event", events},
                                   {"date", SaveHelper::dateToText(kNow - 60'000)}};
        auto opened = plat::KeyValueStore::open(storeFile());
        ASSERT_TRUE(opened) << opened.error();
        (*opened)->setText("save", "objectSave", object.dump());
        (*opened)->set("save", "exists", true);
        ASSERT_EQ((*opened)->flush(), "");
    }

    // The application starts again on the store file.
    void startRun() {
        row().discard();
        restart();
        connectEvents();
        SaveHelper::initNormal(false, {});
    }

    SaveObject storedSave() const {
        const nlohmann::json text = storedOnDisk("objectSave");
        return text.is_string() ? SaveObject::parse(text.get<std::string>()) : SaveObject();
    }

    // Starts the event and expects it to start.
    void startEvent() {
        const EventStart started = row().start();
        ASSERT_EQ(started.outcome, EventStart::Outcome::Started) << started.message;
    }

    std::vector<std::string> rgurlSound;
    int cAddUI = 0;
    Kleaderboard* board = nullptr;
    std::pair<double, double> scoreBoard;
};
