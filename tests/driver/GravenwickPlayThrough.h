#pragma once
// A new Gravenwick game played by taps alone in chapters, against the local server on the virtual
// clock: every step is a tap, a drag or a wait on what the game shows, and the driver's reading
// verbs (tree, texts, amount, tutorial, save) only check what the taps did. Each chapter is a
// test of the fixture below; the first starts a new game, each other one the game the chapter
// before quit, from the file that chapter's play wrote in tests/driver/fixtures/gravenwick/.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "DriverHarness.h"

namespace drivertest::gravenwick {

// What an event save has reached, for comparing two plays: the world and new game, each
// monster's state (locked, open, beaten), the upgrades held with their levels, where each fighter
// is; the candies held, the experience and the rewards waiting, as amounts.
nlohmann::json reachedBy(const nlohmann::json& save);

// The event's record in the game's save, as the store holds it; null when there is none.
nlohmann::json eventRecordIn(const nlohmann::json& save);

class GravenwickPlayThrough : public testing::Test {
protected:
    void SetUp() override;

    // A first run of the edition, its pictures in, on the first screen with the mascot's welcome.
    void startANewGame();
    // The game the chapter before quit: its data folder and the play's state from the chapter's
    // file, the server's clock at its save's date, started again on the event's home.
    void resumeAfter(const std::string& chapter);
    // The chapter's end: the game quit from the event's home has reached what the chapter's file
    // holds for the next one; or, when the files are being written, the store it wrote goes there
    // with the play's state.
    void endChapter(const std::string& chapter);

    // The game's save in its store, as it stands after a flush.
    nlohmann::json stored();
    // The event's record of the save in the store.
    nlohmann::json storedEvent();

    GameSetup setup{"false"};
    std::unique_ptr<ChildDriver> game;
    // The menu and dialog classes the games quit before this one had shown.
    std::set<std::string> shownBefore;
};

}  // namespace drivertest::gravenwick
