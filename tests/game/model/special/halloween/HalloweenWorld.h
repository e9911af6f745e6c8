#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/leaderboard/Kleaderboard.h"
#include "special/Kspecialevent.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "support/EventStoreWorld.h"

// The Halloween event started headless in a game with a save, as the start-up makes it available:
// the city's sections and the events' section in one store, the download pass answered at once
// (the sounds it was asked for kept) and the HUD counted.
class HalloweenWorld : public EventStoreWorld {
protected:
    void SetUp() override {
        EventStoreWorld::SetUp();
        Kspecialevent::initStatic();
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
        // The monster table outlives the event: the next test finds it as built.
        for (Kmonster* kmonster : Kmonster::rg()) kmonster->reset(true);
        Kmonster::rgresvalStatic().clear();
        Kspecialevent::setHooks({});
        EventStoreWorld::TearDown();
    }

public:
    static Kspecialevent& row() { return Kspecialevent::Halloween; }
    // The running event's data and player; a test that asks before the start fails here.
    static SpecialDataHalloween& data() { return made(dynamic_cast<SpecialDataHalloween*>(row().specialdata())); }
    static SpecialPlayerHalloween& hplayer() { return made(dynamic_cast<SpecialPlayerHalloween*>(row().specialplayer)); }
    template <class T>
    static T& made(T* part) {
        if (!part) throw std::logic_error("the Halloween event is not made");
        return *part;
    }

protected:

    void storeRecord(const SaveObject& record) { storeGame({{row().stidSave(), record}}); }

    // The event's data and player go with the run.
    void endRun() override { row().discard(); }

    // Starts the event and expects it to start.
    void startEvent() {
        const EventStart started = row().start();
        ASSERT_EQ(started.outcome, EventStart::Outcome::Started) << started.message;
    }

    // A new run of a game without the event's record, the event started fresh in it.
    void startFreshEvent() {
        storeGame(SaveObject::object());
        startEvent();
    }

    std::vector<std::string> rgurlSound;
    int cAddUI = 0;
    Kleaderboard* board = nullptr;
    std::pair<double, double> scoreBoard;
};
