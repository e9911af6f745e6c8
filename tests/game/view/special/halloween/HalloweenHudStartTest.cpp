// What the Halloween HUD does as it starts and while it runs beside the fights: the badges of the
// bar (affordable upgrades counted, the Updates "!"), the Moon Cookie gift at start and on a new
// day, the forced reset of a save the city's event took too far, and the first tutorial steps
// with their three watchers.
#include "HalloweenHudWorld.h"

#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/NotMan.h"
#include "data/achievements/Condition.h"
#include "special/CheevoManSpecial.h"
#include "special/CheevoSpecial.h"
#include "special/halloween/OctoberClock.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "special/TutSpecial.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/CostIncreaserAdd.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "view/TutSpecialArrow.h"
#include "view/bottombar/ButtonBottom.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/bottombar/SpriteNotify.h"
#include "view/effects/LootFloat.h"
#include "view/dialog/DlgOkay.h"
#include "view/special/DlgSpecialEvent.h"
#include "view/special/halloween/DlgMoonCookie.h"
#include "view/special/halloween/SpriteButtonGhost.h"

namespace {

// Sets up the player, the server date and the event's data first, then starts the HUD and checks
// the badges, dialogs and arrows that come of it. Whatever has to hold at the start is therefore
// written before startHud; changes after it reach the HUD through setters, dispatched events, the
// hub's messages or ticks of the shared timer. Badges are read through one helper that folds them
// into an optional number. Some tests swap parts of the event's shared data or a static picture
// source, and the teardowns put these back, so that the next test finds them as they were.
class HalloweenHudStartTest : public HalloweenHudTest {
protected:
    // The picture source may hold a reference to a test's local list, so it goes first. The
    // catalogue is moved back only if a test put one aside: an empty catalogueBefore means nothing
    // was exchanged, and moving it in would wipe the event's upgrades.
    void TearDown() override {
        LootFloat::pictureSource = nullptr;
        if (!catalogueBefore.empty()) data().rgupgradeitem = std::move(catalogueBefore);
        HalloweenHudTest::TearDown();
    }
    ButtonBottom& option(const std::string& name) const { return hudEvent->spriteBottomBar()->getButtonBottomByName(name); }
    // The badge on the option: none, the "!" (-1) or the count it shows.
    std::optional<int> badge(const std::string& name) const {
        // A button can keep its badge object while the badge is off the display, so having one is
        // not enough: without a parent it counts as no badge.
        const auto& shown = option(name).spriteNotify();
        if (!shown || !shown->parent()) return std::nullopt;
        const auto* counted = dynamic_cast<const SpriteNotify*>(shown.get());
        // Only a SpriteNotify carries a number. Another object shown in its place is the "!", told
        // apart as -1 so that it cannot be mistaken for a count.
        return counted ? counted->cNotify() : -1;
    }
    // The event's general upgrades while a test puts its own in their place.
    std::vector<std::unique_ptr<UpgradeItemMonster>> catalogueBefore;
    static std::vector<std::string> textsOf(const plat::DisplayObject& dob) {
        std::vector<std::string> texts;
        for (const auto& text : plat::inspect::visibleTexts(dob)) texts.push_back(text.text);
        return texts;
    }
};

TEST_F(HalloweenHudStartTest, TheUpgradesBadgeCountsTheAffordableGeneralUpgradesAndInAFightTheMonstersModifierUpgrades) {
    // Three general upgrades in Gauze; the Skeleton's mini games are paid in Bones.
    Kresource& gauze = *Kmonster::Mummy().kresource();
    Kresource& bones = *Kmonster::Skeleton().kresource();
    std::vector<std::unique_ptr<UpgradeItemMonster>> general;
    // Each of the three costs 10 Gauze and none is bought here, so the price stays at 10 and 1e9
    // affords them all, while 0 affords none.
    for (const char* name : {"One", "Two", "Three"})
        general.push_back(std::make_unique<UpgradeItemMonster>(name, UpgradeItem::Effects{}, nullptr, nullptr,
                                                               UpgradeCosts{std::make_shared<AttrCRes>(gauze, 10)},
                                                               std::make_unique<CostIncreaserAdd>()));
    // Exchanged before the HUD starts, so it never runs with the event's own upgrades. The old
    // list moves into the fixture, which outlives a failed assertion in this body.
    catalogueBefore = std::exchange(data().rgupgradeitem, std::move(general));
    int cModifier = 0;
    for (const ClickModifier* clickmod : Kmonster::Skeleton().getRgClickMod()) cModifier += static_cast<int>(clickmod->getRgUpgradeItem().size());
    // With no modifier upgrades the fight rows would prove nothing: the third would expect the
    // same 3 as the row at home.
    ASSERT_GT(cModifier, 0);
    ASSERT_TRUE(startHud());
    // The rows run in order against one HUD. The rows at home must come first, because the fight
    // opened by the third row stays open for those after it. If the Skeleton had 4 modifier
    // upgrades, the expected badges would be none, 3, 7, 4 and none.
    const struct Case {
        const char* what;
        bool fFight;
        double cGauze;
        double cBones;
        std::optional<int> badge;
    } cases[] = {
        {"nothing affordable", false, 0, 0, std::nullopt},
        {"the general ones at home", false, 1e9, 1e300, 3},
        {"with the fight's modifiers", true, 1e9, 1e300, 3 + cModifier},
        {"only the modifiers", true, 0, 1e300, cModifier},
        {"none again", true, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fFight && !hudEvent->kmonsterCurrent()) {
            ASSERT_TRUE(fight(Kmonster::Skeleton()));
        }
        gauze.setValue(c.cGauze);
        bones.setValue(c.cBones);
        // Both amounts are set before the tick, so the count read next belongs to this row's pair
        // and not to a mix with the row before.
        seconds(1);
        EXPECT_EQ(badge("Upgrades"), c.badge);
    }
}

TEST_F(HalloweenHudStartTest, TheUpdatesBadgeShowsWhileTheEventsUpdateCountIsAboveZero) {
    ASSERT_TRUE(startHud());
    EXPECT_EQ(badge("Updates"), std::nullopt);
    // No timer tick stands between the change and the check, here or after the removal, so the
    // badge has to follow the player's change at once. One update shows "!" and not the number 1.
    hplayer().addLevelBonusSpecial();
    EXPECT_EQ(badge("Updates"), -1);
    hplayer().removeLevelBonusSpecial(*hplayer().rglevelbonusSpecial.front());
    EXPECT_EQ(badge("Updates"), std::nullopt);
}

class NeverMet : public Condition {
public:
    // Only the text is supplied; the rest is left to Condition. The tests complete an achievement
    // by setting its flag themselves.
    std::string getStringCondition() const override { return "never"; }
};

// The event's achievements stand in for the test: two that no play completes.
class HalloweenHudCheevoTest : public HalloweenHudStartTest {
protected:
    void SetUp() override {
        HalloweenHudStartTest::SetUp();
        std::vector<std::unique_ptr<CheevoSpecial>> rg;
        for (const char* id : {"a", "b"})
            rg.push_back(std::make_unique<CheevoSpecial>(std::string("Cheevo ") + id, std::make_shared<NeverMet>(),
                                                         Cheevo::RgAttrB{}, id));
        before = std::exchange(data().cheevoman, std::make_unique<CheevoManSpecial>(std::move(rg)));
    }
    void TearDown() override {
        if (hudEvent) hudEvent->removeFromParent(true);
        hudEvent.reset();
        data().cheevoman = std::move(before);
        HalloweenHudStartTest::TearDown();
    }
    CheevoSpecial& cheevo(int i) const { return *data().cheevoman->rg()[static_cast<std::size_t>(i)]; }

    std::unique_ptr<CheevoManSpecial> before;
};

TEST_F(HalloweenHudCheevoTest, TheCheevoBadgeShowsAtStartOrWhenAnAchievementCompletesThatNeedsCollecting) {
    // Set before the HUD starts and with no event sent by the test afterwards, so the first badge
    // has to come from the look the HUD takes at its start.
    cheevo(0).setFCompleted(true);
    ASSERT_TRUE(startHud());
    EXPECT_EQ(badge("Cheevo"), -1) << "one waits at start";
    // The player looks: the bar takes the "!" off.
    tap(option("Cheevo"));
    EXPECT_EQ(badge("Cheevo"), std::nullopt);

    // Completed and already collected: nothing waits.
    cheevo(1).setFCompleted(true);
    // The collected flag has to be in place before the event goes out, because the badge is
    // decided when the event arrives. The second dispatch below repeats it for the same
    // achievement with only this flag turned, so the flag alone explains the different result.
    cheevo(1).setFCollected(true);
    cheevo(1).events().dispatchEventWith(Cheevo::kComplete);
    EXPECT_EQ(badge("Cheevo"), std::nullopt);
    cheevo(1).setFCollected(false);
    cheevo(1).events().dispatchEventWith(Cheevo::kComplete);
    EXPECT_EQ(badge("Cheevo"), -1);
}

// A special boss as far as the HUD goes: a monster of its own with hit points, fought alone.
class TestBoss : public Kmonster {
public:
    TestBoss() : Kmonster(MonsterRow{"demon", "Demon", "testboss", 1, {}, {}, 0, 280, 1'000}) {}
    bool fSolo() const override { return true; }
};

TEST_F(HalloweenHudStartTest, TheSpecialBadgeShowsForABossUnlockedButNotYetSeenAndForADeadBoss) {
    TestBoss boss;
    // The boss borrows the Skeleton's event and resource and is locked before the start, so the
    // HUD begins with no reason to show its badge.
    boss.setKresource(Kmonster::Skeleton().event(), *Kmonster::Skeleton().kresource());
    boss.setLocked(true);
    ASSERT_TRUE(startHud());
    // The last row keeps fSeen true: a seen boss shows nothing while alive, yet its death brings
    // the badge back.
    const struct Case {
        const char* what;
        bool fLocked;
        bool fSeen;
        bool fDead;
        bool fBadge;
    } cases[] = {
        {"locked and never seen", true, false, false, false},
        {"unlocked, not yet seen", false, false, false, true},
        {"seen and alive", false, true, false, false},
        {"dead", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boss.setLocked(c.fLocked);
        boss.fSeen = c.fSeen;
        // Zero hit points make the boss dead; the other rows give it its full total. All three
        // states are written before the dispatch below, which is what the HUD answers to.
        boss.setHpCurrent(c.fDead ? 0 : boss.getHpTotal());
        // The player's change, or the boss's fall, makes the HUD look again.
        if (c.fDead) boss.events().dispatchEventWith(std::string(Kmonster::EVENT_COMPLETE));
        else hplayer().events().dispatchEventWith(plat::events::kChange);
        EXPECT_EQ(badge("Special"), c.fBadge ? std::optional<int>(-1) : std::nullopt);
    }
}

TEST_F(HalloweenHudStartTest, AnOwnerOfTheMoonGeneratorGetsTheCookiesAtStartAndOnANewDayOnlyOnceADay) {
    TimeHelper::setDateServer(localMsOctober(10, 12));
    // A first load would start the tutorial and put its dialog in play, so this player is a
    // returning one.
    hplayer().fFirstLoad = false;
    hplayer().fItemCookieBought = true;
    // With 0 as the tick of the last gift, the first one comes to 5 cookies. The gift on the
    // following day adds 1, which makes the 6 checked at the end.
    hplayer().dtickCookie = 0;
    ASSERT_TRUE(startHud());
    hud.world.advance(3);
    DlgMoonCookie* dlg = openDialog<DlgMoonCookie>();
    ASSERT_NE(dlg, nullptr);
    const auto texts = textsOf(*dlg);
    for (const std::string& line : DlgMoonCookie::lines())
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    EXPECT_EQ(dlg->labelGift()->text(), "+5 Moon Cookie!");
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), 5) << "given as the dialog opened";
    dlg->close();

    // The message alone must not give a gift: the server date is still 10 October, so the day has
    // to be compared as well.
    Dispatcher::dispatch(hub::newDay);
    EXPECT_EQ(openDialog<DlgMoonCookie>(), nullptr) << "the same day gives nothing more";
    // From noon on the 10th to nine on the 11th is 21 hours. A rule that waited for 24 hours would
    // give nothing here; the calendar day is what counts.
    TimeHelper::setDateServer(localMsOctober(11, 9));
    Dispatcher::dispatch(hub::newDay);
    dlg = openDialog<DlgMoonCookie>();
    ASSERT_NE(dlg, nullptr);
    hud.world.advance(6);
    EXPECT_EQ(dlg->labelGift()->text(), "+1 Moon Cookie!") << "the next day, less than a whole day later";
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), 6);
    EXPECT_EQ(layoutFaults(*dlg, "halloween-moon-cookie"), "");
}

TEST_F(HalloweenHudStartTest, APlayerWithoutTheGeneratorGetsNoCookie) {
    TimeHelper::setDateServer(localMsOctober(10, 12));
    // fItemCookieBought keeps its default here. Both ways to a gift are tried, the start and the
    // new day's message, and the stone count confirms that none was given without a dialog.
    ASSERT_TRUE(startHud());
    Dispatcher::dispatch(hub::newDay);
    EXPECT_EQ(openDialog<DlgMoonCookie>(), nullptr);
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), 0);
}

TEST_F(HalloweenHudStartTest, ASaveTheCitysEventTookPastItsFirstGameIsResetOnlyOnceRESETIsPressedAndNothingSavesUntilThen) {
    hplayer().fFirstLoad = false;
    hplayer().fFirstStandaloneRun = true;
    hplayer().iNewGame = 2;
    // An owner of the Moon Generator: the day's cookies wait for the save to open.
    hplayer().fItemCookieBought = true;
    // The lock is put on by hand before the start, as part of the state the HUD finds. It must
    // last until RESET is pressed, or the save could be written before the player has answered.
    SaveHelper::addSaveLock(SpecialPlayerHalloween::stSaveLockForceReset);
    ASSERT_TRUE(startHud());
    auto* dlg = openDialog<DlgOkay>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->name(), "forceReset");
    const auto texts = textsOf(*dlg);
    EXPECT_NE(std::find(texts.begin(), texts.end(), SpriteUIHalloween::stForceReset), texts.end());
    EXPECT_EQ(dlg->buttonOkay()->textContent(), "RESET");
    EXPECT_TRUE(SaveHelper::fSaveLocked()) << "no save while the question waits";
    hud.world.advance(5);
    EXPECT_EQ(hplayer().iNewGame, 2) << "nothing happens before the answer";
    EXPECT_EQ(openDialog<DlgMoonCookie>(), nullptr) << "no gift the locked save could not record";

    tap(*dlg->buttonOkay());
    EXPECT_EQ(hplayer().iNewGame, 0);
    EXPECT_FALSE(SaveHelper::fSaveLocked());
    // Reads the stored save and not the player in memory, so it shows that the lock was lifted
    // before the reset was written. A save tried while still locked would leave no 0 here.
    const std::optional<SaveObject> stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("Special_Event").at(row().stidSave()).at("iNewGame"), 0) << "the reset is saved";
    EXPECT_NE(openDialog<DlgMoonCookie>(), nullptr) << "then the day's cookies";
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), 5);
}

TEST_F(HalloweenHudStartTest, AFirstRunStartsTheTutorialWithItsLinesAndArrowsThatEachWatcherShowsOnce) {
    ASSERT_TRUE(hplayer().fFirstLoad);
    ASSERT_TRUE(startHud());
    hud.world.advance(0.5);
    EXPECT_TRUE(TutSpecial::fTutorialRunning);
    EXPECT_FALSE(hplayer().fFirstLoad);
    auto* dlg = openDialog<DlgSpecialEvent>();
    ASSERT_NE(dlg, nullptr);
    hud.world.advance(3);
    const auto texts = textsOf(*dlg);
    for (const std::string& line : SpriteUIHalloween::linesTutorial())
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    const auto& arrow = TutSpecialArrow::imageArrow();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->parent(), hudEvent->spriteTop().get()) << "beside the fight button";
    // The arrows over the bar are turned by pi to point down, so the picture points up when
    // unturned, and a quarter turn lays it sideways towards the button.
    EXPECT_NEAR(arrow->rotation(), -std::numbers::pi / 2, 1e-9);
    EXPECT_GE(arrow->x(), hudEvent->buttonMonster()->x() + hudEvent->buttonMonster()->width() / 2);
    dlg->close();

    // A null option means that the step must bring no new arrow. The first two steps fix the
    // limit: 100 Bones do nothing and 101 bring the arrow. The last step repeats all three
    // triggers after each has fired, and the arrow must stay the one from the Stones step.
    const struct Step {
        const char* what;
        std::function<void()> act;
        const char* option;
    } steps[] = {
        {"Bones at 100 are not enough", [] { Kmonster::Skeleton().kresource()->setValue(100); }, nullptr},
        {"past 100 Bones", [] { Kmonster::Skeleton().kresource()->setValue(101); }, "Upgrades"},
        {"the update count changes", [] { hplayer().addLevelBonusSpecial(); }, "Updates"},
        {"Pixie Sticks held", [] { hplayer().addStone(data().kstoneClick, 1); }, "Stones"},
        {"each watcher fires once", [] {
             Kmonster::Skeleton().kresource()->setValue(500);
             hplayer().addLevelBonusSpecial();
             hplayer().addStone(data().kstoneClick, 1);
         }, nullptr},
    };
    // A shared pointer, so the old arrow stays alive while it is compared. Otherwise a new arrow
    // could be made at the same address and pass for the old one.
    std::shared_ptr<plat::Image> arrowBefore = TutSpecialArrow::imageArrow();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const auto& now = TutSpecialArrow::imageArrow();
        if (!step.option) {
            EXPECT_EQ(now, arrowBefore) << "no new arrow";
            continue;
        }
        ASSERT_TRUE(now && now != arrowBefore);
        EXPECT_EQ(now->parent(), hudEvent->spriteBottomBar().get());
        EXPECT_NEAR(now->rotation(), std::numbers::pi, 1e-9) << "pointing down";
        const ButtonBottom& button = option(step.option);
        // The button's x is relative to the container of the buttons, while the arrow is a child
        // of the bar itself, so the container's offset is added before the two are compared.
        const double xButton = hudEvent->spriteBottomBar()->spriteButtons()->x() + button.x() + button.width() / 2;
        EXPECT_NEAR(now->x(), xButton, 1) << "over its button";
        EXPECT_LT(now->y(), button.y());
        arrowBefore = now;
    }
}

TEST_F(HalloweenHudStartTest, AReturningPlayerMeetsNoTutorial) {
    hplayer().fFirstLoad = false;
    ASSERT_TRUE(startHud());
    // The same half second in which a first run already has its tutorial, dialog and arrow up, so
    // their absence here means something.
    hud.world.advance(0.5);
    EXPECT_FALSE(TutSpecial::fTutorialRunning);
    EXPECT_FALSE(TutSpecialArrow::imageArrow());
    EXPECT_EQ(openDialog<DlgSpecialEvent>(), nullptr);
}

TEST_F(HalloweenHudStartTest, TheBottomBarWaitsForTheJawbreakersPictureFromTheCandySet) {
    struct Asked {
        std::string folder;
        int index;
        LootFloat::DobCallback deliver;
    };
    std::vector<Asked> rgasked;
    // Keeps each request and its callback without answering, which holds the HUD at the point
    // where it waits for the picture.
    LootFloat::pictureSource = [&rgasked](AssetBlock& block, int index, LootFloat::DobCallback deliver) {
        rgasked.push_back({block.getFolder(AssetScale::Medium), index, std::move(deliver)});
    };
    bool fStarted = false;
    // startHud would not do here: it also waits for imageLockCheevo, which appears only after the
    // picture is delivered.
    hudEvent->start([&fStarted] { fStarted = true; });
    ASSERT_TRUE(until([&] { return fStarted; }));
    hud.world.advance(1);
    EXPECT_TRUE(hudEvent->spriteLevelbar());
    EXPECT_TRUE(hudEvent->buttonMonster());
    EXPECT_FALSE(hudEvent->spriteBottomBar()) << "no bar before the picture";
    EXPECT_FALSE(hudEvent->spriteButtonGhost());
    ASSERT_EQ(rgasked.size(), 1u);
    EXPECT_EQ(rgasked[0].folder, AssetBlock::getFolder("special_event/halloween/stones", AssetScale::Medium));
    EXPECT_EQ(rgasked[0].index, data().kstoneArmorBreak.iasset());

    // A null picture is an answer too: the bar must be built once the callback runs, even when
    // there is nothing to show.
    rgasked[0].deliver(nullptr);
    ASSERT_TRUE(until([&] { return hudEvent->imageLockCheevo() != nullptr; }));
    ASSERT_TRUE(hudEvent->spriteBottomBar());
    EXPECT_TRUE(hudEvent->spriteButtonGhost());
    EXPECT_EQ(option("Ghost").koptionBottom().dobDefault.get(),
              static_cast<plat::DisplayObject*>(hudEvent->spriteButtonGhost().get()));
}

}  // namespace
