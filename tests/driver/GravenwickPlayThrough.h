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
#include <vector>

#include <nlohmann/json.hpp>

#include "DriverHarness.h"

namespace drivertest::gravenwick {

// What an event save has reached, for comparing two plays: the world and new game, each
// monster's state (locked, open, beaten), the general upgrades held, where each fighter is; as
// amounts, every upgrade's level, the candies held, the experience and the rewards waiting.
nlohmann::json reachedBy(const nlohmann::json& save);

// The event's record in the game's save, as the store holds it; null when there is none.
nlohmann::json eventRecordIn(const nlohmann::json& save);

// The level of an upgrade in the event's record: a general or special one with no owner, else one
// of the owning monster's (its id, "skel") own or its mini games'; -1 when there is none.
int upgradeLevelIn(const nlohmann::json& record, const std::string& owner, const std::string& name);

// What a round of taps on a fight met and took.
struct TapsMet {
    int cCritical = 0;
    int cPieces = 0;
    int cHotBand = 0;
    // The store items offered on the way, each declined with its close button.
    int cOffersDeclined = 0;
    // Whether the gun's bonus ran ("3x!" on its meter) while the taps went on.
    bool fGunBonus = false;
    // What the monster's resource rose by on the best critical tap, and on a plain tap before it.
    double paidCritical = 0;
    double paidPlain = 0;
};

class GravenwickPlayThrough : public testing::Test {
protected:
    void SetUp() override;

    // A first run of the edition, its pictures in, on the first screen with the mascot's welcome.
    void startANewGame();
    // The game the chapter before quit: its data folder and the play's state from the chapter's
    // file, the server's clock at its save's date, started again on the event's home.
    void resumeAfter(const std::string& chapter);
    // The chapter's end: the classes its steps open were shown, and the game quit from the event's
    // home has reached what the chapter's file holds for the next one; or, when the files are
    // being written, the store it wrote goes there with the play's state.
    void endChapter(const std::string& chapter, const std::set<std::string>& steps);

    // The save the game would write now, and the event's record in it.
    nlohmann::json stored();
    nlohmann::json storedEvent();

    // --- Steps a player takes -----------------------------------------------------------------

    // The fight of the monster of that title, opened from the chooser, its first words read.
    void fightOn(const std::string& title);
    // The monster on show tapped some cTaps times, half a second of taps at a time, as a player
    // keeps an eye on its mini games: a critical target that shows is tapped, a gun piece falling
    // over the fight caught, and the meter tapped when an arrow stands in its hot band; an offer
    // of a store item that comes up is declined.
    TapsMet tapTheMonster(int cTaps, const std::string& resource);
    // The upgrade of that name in the Upgrades menu's tab (tab_0 the monster's own, tab_1 the
    // general ones) bought again and again while it is paid; the levels bought.
    int buyAsMuchAs(const std::string& tab, const std::string& owner, const std::string& name, int cMax = 60);
    // Each level reward waiting in the Updates inbox chosen: click power before all, then fighter
    // power, experience, what comes first. The rewards chosen.
    std::vector<std::string> chooseLevelRewards();
    // The one fighter put on the monster on show with its box on the job panel, unless it is on.
    void putTheFighterOn(const std::string& id);
    // A Cthulhu's fight, open, tapped until the Cthulhu is beaten and its story shows: each tap
    // waits for a critical target while an arrow of the meter stands in its hot band, the gun's
    // pieces caught meanwhile, and the Cthulhu's Shield Break bought whenever the Tentacles the
    // taps bring pay for it. Whether the story came.
    bool tapACthulhuDown(const std::string& id);
    // The fighter put on the monster of that title and id, and the game left alone for the
    // seconds (the virtual clock moved on as on a return to the game); its welcome back collected.
    // What the fighter brought in the monster's resource.
    double awayWithTheFighterOn(const std::string& title, const std::string& id, const std::string& resource, double seconds);
    // Whether the monster of that id has been met, its first words shown and closed, within a
    // few seconds.
    bool fSeenSoon(const std::string& id);
    std::string fighterOn();

    GameSetup setup{"false"};
    std::unique_ptr<ChildDriver> game;
    // The menu and dialog classes the games quit before this one had shown.
    std::set<std::string> shownBefore;
};

}  // namespace drivertest::gravenwick
