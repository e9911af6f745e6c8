/*
 * Tests how NotMan::Game turns waiting things into a number, pushes it to an attached badge and
 * tells its change callbacks. These tests attach a RecordedBadge, alter Player or the static
 * kinds, then read the badge or getCNotify(). The badge follows only while StartupState::fInit is
 * true, so the fixture sets it after the base set-up has cleared it. The last three tests run on
 * PlayerTest directly and cover multiplier category lookup, ability unlock events and the ability
 * list.
 */
#include "PlayerFixture.h"

#include "data/building/Building.h"
#include "building/TestKinds.h"

// Stands in for the Updates button's badge.
class RecordedBadge : public NotifyBadge {
public:
    void setNumber(int c) override { _c = c; }
    void setVisible(bool f) override { _fVisible = f; }
    void removeAllNotify() override {
        _c = 0;
        _fVisible = false;
    }
    int number() const { return _c; }
    bool fVisible() const { return _fVisible; }

private:
    int _c = 0;
    bool _fVisible = false;
};

class NotManTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        StartupState::fInit = true;
    }
    void TearDown() override {
        // NotMan::Game outlives the fixture that owns the badge, so a badge left attached would
        // dangle.
        NotMan::Game.setSpriteNotify(nullptr);
        PlayerTest::TearDown();
    }
    RecordedBadge badge;
};

TEST_F(NotManTest, BadgeCountsEachKindOfWaitingThing) {
    NotMan::Game.setSpriteNotify(&badge);
    auto kind = makeTestKind({{&Kresource::Stone, 10}});
    std::vector<std::unique_ptr<Building>> buildings;
    for (int i = 0; i < 3; ++i) {
        buildings.push_back(std::make_unique<Building>(*kind, 0, false));
        buildings.back()->finishBuild();
        Player::inst().rgbuilding.push_back(buildings.back().get());
    }
    Player& player = Player::inst();
    player.addLevelBonus(2);
    player.addLevelBonus(3);
    player.addBlueprint();
    player.addBlueprint();
    // Three finished buildings, two level bonuses and one for both blueprints together: 3 + 2 + 1
    // = 6.
    EXPECT_EQ(badge.number(), 6) << "blueprints count once";
    EXPECT_TRUE(badge.fVisible());

    player.addLevelupWork(4);
    player.addDailyRewardLevel(1);
    EXPECT_EQ(NotMan::Game.getCNotify(), 8);
    Ktimespecial::EarthDay.fActive = true;
    EXPECT_EQ(NotMan::Game.getCNotify(), 9);
    // Collecting this takes back the one that the active Earth Day added, so the count runs 8, 9,
    // 8.
    KartifactPower::Earth.setCollected();
    EXPECT_EQ(NotMan::Game.getCNotify(), 8);
    // The list holds raw pointers to buildings owned by the local vector, so it is emptied before
    // they are destroyed.
    player.rgbuilding.clear();
}

TEST_F(NotManTest, ZeroHidesTheBadgeAndNothingChangesBeforeStartUpEnds) {
    NotMan::Game.setSpriteNotify(&badge);
    Player::inst().addLevelBonus(-1);
    ASSERT_TRUE(badge.fVisible());
    Player::inst().removeLevelBonus(*Player::inst().rglevelbonus[0]);
    EXPECT_EQ(badge.number(), 0);
    EXPECT_FALSE(badge.fVisible());

    StartupState::fInit = false;
    std::vector<std::string> sounds;
    // Copies the current hooks and replaces just playSound, so the others stay as they were.
    DispatcherHooks hooks = Dispatcher::hooks();
    hooks.playSound = [&sounds](const std::string& name) { sounds.push_back(name); };
    Dispatcher::setHooks(hooks);
    Player::inst().addLevelBonus(-1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Big_Horns"}));
    EXPECT_FALSE(badge.fVisible());
}

TEST_F(NotManTest, RemoveAllWithoutABadgeRaisesNothing) {
    int cChange = 0;
    auto sub = NotMan::Game.addCallbackChange([&cChange] { ++cChange; });
    NotMan::Game.removeAllNotify();
    EXPECT_EQ(cChange, 0);
    NotMan::Game.setSpriteNotify(&badge);
    EXPECT_EQ(cChange, 1);
    NotMan::Game.removeAllNotify();
    EXPECT_EQ(cChange, 2);
}

TEST_F(NotManTest, ChristmasGiftIsAnnouncedWhenTheBadgeArrives) {
    Ktimespecial::Christmas.fActive = true;
    int cChange = 0;
    auto sub = NotMan::Game.addCallbackChange([&cChange] { ++cChange; });
    NotMan::Game.setSpriteNotify(&badge);
    EXPECT_EQ(cChange, 2) << "attached, then recounted";
}

TEST_F(PlayerTest, MultiplierCategoriesByName) {
    EXPECT_EQ(Kmultipliercat::fromName("XP"), &Kmultipliercat::XP);
    EXPECT_EQ(Kmultipliercat::fromName("Mining"), &Kmultipliercat::Mining);
    // An unknown name gives null rather than some default category.
    EXPECT_EQ(Kmultipliercat::fromName("Gold"), nullptr);
    Player::inst().setMultiplierXP(4);
    EXPECT_EQ(Kmultipliercat::XP.functionValue(), 4) << "the old system's experience per tap";
}

TEST_F(PlayerTest, AbilityUnlockRaisesItsEventEveryTime) {
    EXPECT_EQ(Kability::rg().size(), 8U);
    int cHeard = 0;
    // The event is named by the ability's shown name.
    auto sub = Dispatcher::listen(HubEvent{Kability::TimeStones.stname()}, [&cHeard] { ++cHeard; });
    Kability::TimeStones.unlock();
    // Unlocking an ability that is already unlocked raises the event again, so a listener has to
    // cope with repeats.
    Kability::TimeStones.unlock();
    EXPECT_EQ(cHeard, 2);
    EXPECT_TRUE(Kability::TimeStones.fUnlocked());
    Player::inst().clear(true, 0);
    EXPECT_FALSE(Kability::TimeStones.fUnlocked());
}

TEST_F(PlayerTest, AbilitiesMadeWhileAnEventBuildsItsTablesAreNotListed) {
    // The ability below is a local object; if it were listed, rg() would keep its address after
    // the test ends.
    Kspecialevent::fOverrideInit = true;
    Kability eventAbility("kability.eventonly");
    Kspecialevent::fOverrideInit = false;
    EXPECT_EQ(std::find(Kability::rg().begin(), Kability::rg().end(), &eventAbility), Kability::rg().end());
}

