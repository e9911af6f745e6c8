// The Halloween mascot's dialogs: the story after a game's Cthulhu falls (none after a repeat
// kill), one set of lines a game, locked for their time and opened by the collection itself; the
// welcome back listing each fighter's find in order, rare finds in white; the offer of one store
// item, which asks the store and stays open on anything but its confirmation; the end of the
// event in the city, which goes home on close and then tells what the candies became and where
// the game goes on; the mascot heard as each shows, and each reading well at every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MonsterViewWorld.h"
#include "app/Ktimespecial.h"
#include "app/PayHelper.h"
#include "data/Kbuybag.h"
#include "data/commands/SpecialEventCommands.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "helpers/SaveHelper.h"
#include "special/halloween/HalloweenOffers.h"
#include "special/halloween/HalloweenShop.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/WorkerTypeHalloween.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"
#include "platform/display/TextField.h"
#include "support/RecordedNotices.h"
#include "view/TextFieldVH.h"
#include "view/dialog/DlgOkay.h"
#include "view/special/halloween/DlgCompleteGame.h"
#include "view/special/halloween/DlgHalloweenFinish.h"
#include "view/special/halloween/DlgMoonCookie.h"
#include "view/special/halloween/DlgUpsellKbuybag.h"
#include "view/special/halloween/DlgWorkerReturn.h"
#include "view/special/halloween/MonsterViewHooks.h"

namespace {

// The mascot's dialogs are opened, given time on the world's clock for their lines and buttons to
// come in, and then checked for what they show, when they may close and what closing sets off. The
// fixture takes its world as a template parameter, so one set of helpers serves both the ordinary
// tests and the typed suite run at several screen sizes. Dialogs opened indirectly, through the
// monster hooks, are found again with topDialog(). Hooks and recorded notices are cleared in
// TearDown, while tests that change the player's fields put them back themselves.
template <class World>
class HalloweenDialogsAt : public World {
protected:
    void TearDown() override {
        Kmonster::setHooks({});
        RecordedNotices::uninstall();
        World::TearDown();
    }
    // A text counts when it equals a shown text in full; a part of a longer line does not match.
    // Showing it more than once is fine.
    static bool fShows(const std::string& text) { return std::ranges::count(openDialogTexts(), text) >= 1; }
    template <class T>
    static std::vector<T*> childrenNamed(plat::DisplayObjectContainer& parent, const std::string& name) {
        // Looks at direct children alone, so rows inside a block need a second call on that block.
        // Results keep the order of the children, and the pointers are borrowed from the parent.
        std::vector<T*> found;
        for (int i = 0; i < parent.numChildren(); ++i)
            if (auto* child = dynamic_cast<T*>(parent.getChildAt(i).get()); child && child->name() == name)
                found.push_back(child);
        return found;
    }
    // The last child of the pop-up root lies on top. Null when nothing is open, and also when the
    // topmost child is not a Dlg, so callers can cast the result without a check of their own.
    static Dlg* topDialog() {
        auto& root = PopupManMine::inst()->root();
        return root.numChildren() ? dynamic_cast<Dlg*>(root.getChildAt(root.numChildren() - 1).get()) : nullptr;
    }
    // Sends the triggered event straight to the button without simulating a touch, so it says
    // nothing about whether the button is locked; tests of a lock read touchable() instead.
    static void tap(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
};

using HalloweenDialogsTest = HalloweenDialogsAt<MonsterViewTest>;

TEST_F(HalloweenDialogsTest, EachGameOfAWorldHasItsStoryLockedForTheTimeOfItsLines) {
    struct Case {
        int iNewGame;
        std::size_t cLine;
        double secondsLocked;
    };
    // In each row the lock is one second shorter than the count of lines: five lines lock for 4 s,
    // three lines for 2 s.
    const std::vector<Case> cases = {{0, 5, 4}, {1, 3, 2}, {2, 3, 2}, {3, 3, 2}, {4, 3, 2}};
    std::vector<std::string> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.iNewGame));
        auto dlg = DlgCompleteGame::show(c.iNewGame);
        ASSERT_TRUE(dlg->fShowingModal());
        EXPECT_EQ(childrenNamed<plat::DisplayObject>(*dlg, "mascotMessage").size(), c.cLine);
        EXPECT_EQ(DlgCompleteGame::lines(c.iNewGame).size(), c.cLine);
        // The list grows across the games, so each line is compared with those of all earlier
        // ones. At the end it holds 5 + 4 * 3 = 17 different lines.
        for (const std::string& line : DlgCompleteGame::lines(c.iNewGame)) {
            EXPECT_EQ(std::ranges::count(seen, line), 0) << "a line told in an earlier game: " << line;
            seen.push_back(line);
        }
        ASSERT_TRUE(dlg->buttonClose());
        // Probes 0.3 s on either side of the lock: for game 0 the close is still shut at 3.7 s and
        // open at 4.3 s.
        this->hud.world.advance(c.secondsLocked - 0.3);
        EXPECT_FALSE(dlg->buttonClose()->touchable()) << "the close waits for the lines";
        EXPECT_FALSE(dlg->dismiss()) << "and so does Escape";
        this->hud.world.advance(0.6);
        EXPECT_TRUE(dlg->buttonClose()->touchable());
        this->hud.world.advance(2);
        EXPECT_EQ(layoutFaults(*dlg, "story"), "");
        dlg->close();
    }
}

TEST_F(HalloweenDialogsTest, TheMascotIsHeardOnceAsEachDialogShows) {
    const DispatcherHooks before = Dispatcher::hooks();
    // Starts from a copy, so that replacing playSound leaves the other hooks working while the
    // dialogs open.
    DispatcherHooks hooks = before;
    std::vector<std::string> played;
    hooks.playSound = [&played](const std::string& name) { played.push_back(name); };
    Dispatcher::setHooks(hooks);
    Kresource& bones = *Kmonster::Skeleton().kresource();
    const std::vector<std::function<std::shared_ptr<Dlg>()>> dialogs = {
        [] { return DlgCompleteGame::show(1); },
        [&bones] { return DlgWorkerReturn::show({{&bones, 10, false}}); },
        [] { return DlgHalloweenFinish::show({1, 0, 0}, {}); },
    };
    for (const auto& open : dialogs) {
        // Drops what earlier dialogs played, so the count below belongs to this one.
        played.clear();
        auto dlg = open();
        this->hud.world.advance(1);
        // Counts the mascot's sound by name, so other sounds played by the dialog do not matter,
        // but a second mascot sound fails.
        EXPECT_EQ(std::ranges::count(played, DlgSpecialEvent::stSoundMascot), 1) << dlg->typeName();
        closeOpenDialogs();
    }
    // The hook refers to the local list of played names, so it has to be gone before the test
    // returns.
    Dispatcher::setHooks(before);
}

TEST_F(HalloweenDialogsTest, TheFirstKillOfAGamesCthulhuTellsItsStoryAndStartsTheNextGame) {
    // The collection reaches the dialogs through these hooks; without them the kill would pay and
    // no story would open.
    Kmonster::setHooks(monsterViewHooks());
    Kmonster& cthulhu = Kmonster::Cthulhu();
    ASSERT_EQ(hplayer().iNewGame, 0);
    // Takes off all its hit points at once, which makes the Cthulhu ready to collect.
    cthulhu.removeHp(cthulhu.getHpTotal());
    const auto collected = cthulhu.collectCthulhu();
    ASSERT_TRUE(collected.fDone) << collected.refusal;
    // The lock named cthulhuerror is looked for because a dialog that opens does not by itself
    // prove that the collection ran to its end.
    const auto locks = SaveHelper::rgSaveLock();
    EXPECT_TRUE(std::ranges::find(locks, "cthulhuerror") == locks.end()) << "the collection ran whole";
    EXPECT_EQ(hplayer().iNewGame, 1);
    this->hud.world.advance(5);
    auto* story = dynamic_cast<DlgCompleteGame*>(topDialog());
    ASSERT_TRUE(story) << "the story of the game won";
    EXPECT_TRUE(fShows(DlgCompleteGame::lines(0).front()));
    story->close();

    // The next game's Cthulhu is the same one again: a repeat kill pays, and tells no story.
    cthulhu.removeHp(cthulhu.getHpTotal());
    ASSERT_TRUE(cthulhu.collectCthulhu().fDone);
    // Waits as long as the first story was given, so its absence is not just a matter of looking
    // too early.
    this->hud.world.advance(5);
    EXPECT_FALSE(dynamic_cast<DlgCompleteGame*>(topDialog())) << "no story for a repeat kill";
    EXPECT_EQ(hplayer().iNewGame, 1) << "and no new game";
    // The Cthulhu is reached through a static call and outlives the test, so its hit points are
    // filled up again.
    cthulhu.setHpCurrent(cthulhu.getHpTotal());
}

TEST_F(HalloweenDialogsTest, WelcomeBackListsEachFindInOrderAndCollectCloses) {
    Kresource& bones = *Kmonster::Skeleton().kresource();
    Kresource& skulls = *Kmonster::Skeleton().kresourceSpecial();
    const std::vector<DlgWorkerReturn::Gathered> gathered = {
        {&bones, 1200, false}, {&skulls, 3, true}, {&bones, 800, false}};
    auto dlg = DlgWorkerReturn::show(gathered);
    this->hud.world.advance(3);
    ASSERT_TRUE(dlg->fShowingModal());
    EXPECT_FALSE(dlg->buttonClose()) << "it is closed by collecting";
    EXPECT_TRUE(fShows(DlgWorkerReturn::stWelcome));
    auto blocks = childrenNamed<plat::DisplayObjectContainer>(*dlg, "lootGathered");
    ASSERT_EQ(blocks.size(), 1u);
    struct Row {
        std::string name;
        plat::Color color;
    };
    const std::vector<Row> rows = {{"loot", 0x000000}, {"lootRare", 0xFFFFFF}, {"loot", 0x000000}};
    // Names must match in full, so a search for loot leaves out lootRare and the two lists do not
    // overlap: 2 + 1 = 3 rows.
    const auto lines = childrenNamed<TextFieldVH>(*blocks[0], "loot");
    const auto linesRare = childrenNamed<TextFieldVH>(*blocks[0], "lootRare");
    ASSERT_EQ(lines.size() + linesRare.size(), rows.size()) << "two finds of one resource, two lines";
    ASSERT_EQ(childrenNamed<plat::DisplayObject>(*blocks[0], "lootRareBand").size(), 1u) << "a dark band under the white";
    // The two lists above have lost the order between plain and rare rows, so the rows are
    // gathered again by type, in child order.
    std::vector<TextFieldVH*> all;
    for (int i = 0; i < blocks[0]->numChildren(); ++i)
        if (auto* row = dynamic_cast<TextFieldVH*>(blocks[0]->getChildAt(i).get())) all.push_back(row);
    // Starts below zero so that a first row at y = 0 still passes the strict comparison.
    double yLast = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* row = all.at(i);
        EXPECT_EQ(row->name(), rows[i].name);
        EXPECT_GT(row->y(), yLast) << "in the order gathered";
        yLast = row->y();
        ASSERT_TRUE(row->textfieldValue());
        EXPECT_EQ(row->textfieldValue()->format().color, rows[i].color);
    }
    // Adding up the two finds of bones would show 2,000; they stay apart as 1,200, with its comma,
    // and 800.
    EXPECT_TRUE(fShows("1,200"));
    EXPECT_TRUE(fShows("800"));
    EXPECT_EQ(layoutFaults(*dlg, "welcome-back"), "");
    ASSERT_TRUE(dlg->buttonOkay());
    EXPECT_EQ(dlg->buttonOkay()->caption(), DlgWorkerReturn::stCollect);
    tap(*dlg->buttonOkay());
    EXPECT_FALSE(dlg->fShowingModal());
}

TEST_F(HalloweenDialogsTest, TimeAwayPastTwoMinutesInTheWindowWelcomesBackWithTheFightersFinds) {
    struct Case {
        const char* name;
        double secondsAway;
        bool fInWindow;
        bool fWelcome;
        // Whether the finds stay in rgresvalStatic() after the load. A list that was handled is
        // emptied even when it opened no dialog.
        bool fListKept;
    };
    // The limit is strict: 121 s in the window opens the welcome, while exactly 120 s opens none
    // yet still empties the list. Outside the window the same 121 s opens none and keeps the list.
    const std::vector<Case> cases = {
        {"121 s in the window", 121, true, true, false},
        {"exactly 120 s", 120, true, false, false},
        {"121 s in the city's game outside the window", 121, false, false, true},
    };
    // 2024-10-15 12:00 UTC: inside the event's window; the store's own clock is in March.
    constexpr double kInWindow = 1'728'993'600'000.0;
    Kmonster::setHooks(monsterViewHooks());
    Kmonster& skeleton = Kmonster::Skeleton();
    skeleton.fSeen = true;
    WorkerTypeHalloween& fighter = *hplayer().getRgWorkertype().front();
    // Without a fighter on the Skeleton the time away would bring in no bones and leave nothing to
    // welcome back with.
    ASSERT_TRUE(MonsterCommands::setFighter(fighter, skeleton, true).fDone);
    Kresource& bones = *skeleton.kresource();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is static and the last row leaves it full on purpose, so each row starts by
        // emptying it.
        Kmonster::rgresvalStatic().clear();
        Ktimespecial::init(c.fInWindow ? kInWindow : kNow);
        const double bonesBefore = bones.getValue();
        // The time away is passed in milliseconds, so 121 s goes in as 121,000.
        hplayer().updateGameSinceLastLoadSpecial(0, c.secondsAway * 1000);
        // The fighter brings in 2 a second: 121 s pay 242 and 120 s pay 240, in each row, whether
        // or not a dialog opens. Had the dialog paid too, the first row would show twice its sum.
        EXPECT_DOUBLE_EQ(bones.getValue() - bonesBefore, 2 * c.secondsAway) << "the catch-up pays, the dialog only tells";
        this->hud.world.advance(3);
        auto* welcome = dynamic_cast<DlgWorkerReturn*>(topDialog());
        EXPECT_EQ(welcome != nullptr, c.fWelcome);
        EXPECT_EQ(Kmonster::rgresvalStatic().empty(), !c.fListKept);
        if (!welcome) continue;
        ASSERT_FALSE(welcome->rggathered().empty());
        EXPECT_EQ(welcome->rggathered().front(), (DlgWorkerReturn::Gathered{&bones, 2 * c.secondsAway, false}));
        // Accepts any number of rare finds, none included, and checks their kind alone, because
        // the rows above do not fix how many turn up.
        for (std::size_t i = 1; i < welcome->rggathered().size(); ++i)
            EXPECT_TRUE(welcome->rggathered()[i].fRare) << "after the main resource, the rare finds";
        // The amount as shown, from 2 * 121.
        EXPECT_TRUE(fShows("242"));
        welcome->close();
    }
    // The list, the event's clock and the fighter's place are all changed by this test, and the
    // last row leaves the list filled, so all three are put back.
    Kmonster::rgresvalStatic().clear();
    Ktimespecial::resetForTests();
    ASSERT_TRUE(MonsterCommands::setFighter(fighter, skeleton, false).fDone);
}

TEST_F(HalloweenDialogsTest, ALongWelcomeBackShrinksToTheRoomBesideTheMascot) {
    Kresource& bones = *Kmonster::Skeleton().kresource();
    // The same find 24 times over, enough rows to outgrow the space at full size.
    std::vector<DlgWorkerReturn::Gathered> gathered(24, {&bones, 5, false});
    auto dlg = DlgWorkerReturn::show(gathered);
    this->hud.world.advance(3);
    auto blocks = childrenNamed<plat::DisplayObjectContainer>(*dlg, "lootGathered");
    ASSERT_EQ(blocks.size(), 1u);
    const auto mascots = childrenNamed<plat::DisplayObject>(*dlg, "mascot");
    ASSERT_EQ(mascots.size(), 1u);
    EXPECT_LT(blocks[0]->scaleY(), 1);
    // Block and mascot are children of the same dialog, so their y values can be compared
    // directly: the block's lower edge may reach the mascot's but not pass it. The 1e-6 allows for
    // rounding.
    EXPECT_LE(blocks[0]->y() + blocks[0]->height(), mascots[0]->y() + mascots[0]->height() + 1e-6);
}

// Adds to the dialog fixture a recorder of the notices told to the player and a store item to
// offer. The recorder is taken out again by the inherited TearDown.
class HalloweenUpsellTest : public HalloweenDialogsTest {
protected:
    void SetUp() override {
        HalloweenDialogsTest::SetUp();
        told = RecordedNotices::install();
        // The event's first store item; a stand-in where the shop is not built.
        if (data().rgkbuybag.empty())
            data().rgkbuybag.push_back(std::make_unique<Kbuybag>("Evil Eye Ward", data().kstoneClick, 0, 0));
        // Taken after the list has been filled where it was empty, since front() on an empty list
        // is not allowed.
        item = data().rgkbuybag.front().get();
    }
    // Uses a blank picture, so the dialog can be laid out without any loaded art. The item is
    // passed by reference and stays owned by the store's list.
    std::shared_ptr<DlgUpsellKbuybag> openUpsell() {
        auto dlg = DlgUpsellKbuybag::show({"You're close to the source of Evil!", "Get one of these!"}, *item,
                                          plat::Texture::fromSource(plat::TextureSource::blank(180, 180)));
        return dlg;
    }
    std::shared_ptr<RecordedNotices> told;
    // Borrowed from the store's list, which owns the item; removing the entry there would leave
    // this dangling.
    Kbuybag* item = nullptr;
};

TEST_F(HalloweenUpsellTest, AManualTapOnARichZombieOffersTheWardOnceAndNeverOnceItIsBought) {
    const Kbuybag* ward = data().rgkbuybag.front().get();
    Kmonster& zombie = Kmonster::Zombie();
    Kresource& flesh = *zombie.kresource();
    // Taps that get through the Zombie's armor.
    hplayer().setMultiplierBuilding(zombie.valueArmor() + 100);
    auto screen = showFight(zombie);
    ASSERT_TRUE(screen->touchArea());
    // Looks at the top dialog anew on each call, so the same question can be asked after each tap.
    auto offered = [] { return dynamic_cast<DlgUpsellKbuybag*>(topDialog()); };

    screen->doAction(false);
    EXPECT_FALSE(offered()) << "not before the Zombie's resource passes five million";
    // Adds the whole threshold to what is already held. The next two taps differ just in being
    // automatic or manual, which pins the offer to the manual one.
    flesh.harvestValue(HalloweenOffers::valueZombieWard);
    screen->doAction(true);
    EXPECT_FALSE(offered()) << "an auto tap offers nothing";
    screen->doAction(false);
    auto* dlg = offered();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(hplayer().fUpsellWardSeen);
    this->hud.world.advance(3);
    for (const std::string& line : HalloweenOffers::linesWard()) EXPECT_TRUE(fShows(line)) << line;
    EXPECT_TRUE(fShows(ward->name()));
    dlg->close();
    // The resource is still past the threshold, so what holds the offer back now is
    // fUpsellWardSeen.
    screen->doAction(false);
    EXPECT_FALSE(offered()) << "once per save";

    // Clearing the seen flag leaves owning the item as the reason for no offer; otherwise the
    // check would pass without testing it.
    hplayer().fUpsellWardSeen = false;
    hplayer().fItemBought = true;
    screen->doAction(false);
    EXPECT_FALSE(offered()) << "never to an owner of the Ward";
    hplayer().fItemBought = false;
    // The raised multiplier was there to get past the armor and goes back to its base value.
    hplayer().setMultiplierBuilding(SpecialPlayerHalloween::multiplierBuildingBase);
}

TEST_F(HalloweenUpsellTest, TheItemShowsBesideTheMascotAndItsCloseWaitsThreeSeconds) {
    auto dlg = openUpsell();
    ASSERT_TRUE(dlg->fShowingModal());
    EXPECT_FALSE(dlg->buttonOkay()) << "Buy Now takes its place";
    ASSERT_TRUE(dlg->buttonBuy());
    for (const char* name : {"itemName", "itemPicture", "itemDesc", "priceTag", "buyNow"})
        EXPECT_EQ(childrenNamed<plat::DisplayObject>(*dlg, name).size(), 1u) << name;
    ASSERT_TRUE(dlg->buttonClose());
    // Three seconds are bracketed by 2.7 s, still locked, and 2.7 + 0.6 = 3.3 s, open.
    this->hud.world.advance(2.7);
    EXPECT_FALSE(dlg->buttonClose()->touchable());
    this->hud.world.advance(0.6);
    EXPECT_TRUE(dlg->buttonClose()->touchable());
    this->hud.world.advance(2);
    EXPECT_TRUE(fShows(item->name()));
    EXPECT_EQ(dlg->buttonBuy()->caption(), DlgUpsellKbuybag::stBuy);
    EXPECT_EQ(layoutFaults(*dlg, "item-upsell"), "");
}

TEST_F(HalloweenUpsellTest, BuyNowGrantsNothingAndStaysOpenUnlessTheStoreConfirms) {
    struct Case {
        const char* name;
        bool fLeaveEvent;
        const char* told;
    };
    // The row that leaves the event comes last, because the row before it needs the event still
    // running to get as far as the store.
    const std::vector<Case> cases = {
        {"a store out of reach", false, PayHelper::stUnavailable},
        {"an event no longer running", true, SpecialEventCommands::stNoEvent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dlg = openUpsell();
        this->hud.world.advance(4);
        // Left after the dialog is open, so the event ends underneath an offer already on screen.
        if (c.fLeaveEvent) row().leave();
        // One recorder serves both rows, so the notice of the first must not be counted in the
        // second.
        told->messages.clear();
        const double candies = hplayer().getStoneValueTotal();
        tap(*dlg->buttonBuy());
        // Compares the whole list: exactly one notice, with this text. A second message would fail
        // as well.
        EXPECT_EQ(told->messages, std::vector<std::string>{c.told});
        EXPECT_TRUE(dlg->fShowingModal()) << "not bought, so still offered";
        // Compared with the total taken just before the tap, so a grant made ahead of the store's
        // answer would show here.
        EXPECT_EQ(hplayer().getStoneValueTotal(), candies);
        dlg->close();
    }
}

TEST_F(HalloweenDialogsTest, TheMoonGeneratorBoughtShowsItsFirstFiveCookiesAlreadyGiven) {
    Kmonster::setHooks(monsterViewHooks());
    HalloweenShop::grantMoonGenerator(data());
    // Read before the world's clock moves, so the five cookies cannot depend on the dialog being
    // shown or closed.
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), 5) << "given with the purchase, saved with it";
    this->hud.world.advance(2);
    auto* dlg = dynamic_cast<DlgMoonCookie*>(topDialog());
    ASSERT_TRUE(dlg) << "the mascot brings them";
    EXPECT_EQ(dlg->labelGift()->text(), "+5 Moon Cookie!");
    dlg->close();
    // The second grant must leave the count at 5 and not 10, and open no second dialog.
    HalloweenShop::grantMoonGenerator(data());
    this->hud.world.advance(2);
    EXPECT_FALSE(dynamic_cast<DlgMoonCookie*>(topDialog())) << "a purchase granted again the same day gives no more";
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), 5);
    // Takes the five cookies back and clears the purchase and its day, so a later grant would
    // count as a first one again.
    ASSERT_TRUE(hplayer().removeStone(data().kstoneFullMoon, 5));
    hplayer().fItemCookieBought = false;
    hplayer().dtickCookie = 0;
}

TEST_F(HalloweenDialogsTest, TheWardBoughtSaysSoWithItsPictureUnderTheWords) {
    Kmonster::setHooks(monsterViewHooks());
    // The dialog's picture is found by this name, and the child searched for below carries the
    // same one.
    this->pictures.addTexture("evileye", plat::Texture::fromSource(plat::TextureSource::blank(120, 120)));
    // The grant raises this boost, so the old value is kept here and written back at the end.
    const double click = hplayer().percentClickBoostPermanent;
    HalloweenShop::grantWard(data());
    this->hud.world.advance(1);
    auto* dlg = dynamic_cast<DlgOkay*>(topDialog());
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(fShows(HalloweenShop::stWardBought));
    EXPECT_TRUE(dlg->buttonClose()) << "with a close button beside the Okay";
    const auto pictureShown = childrenNamed<plat::DisplayObject>(*dlg, "evileye");
    ASSERT_EQ(pictureShown.size(), 1u);
    const plat::DisplayObject& eye = *pictureShown.front();
    // Compares the picture's middle with the panel's: at its full width of 120, x would be half
    // the panel's width less 60, give or take 1.
    EXPECT_NEAR(eye.x() + eye.width() / 2, dlg->dxPanel() / 2, 1) << "centred";
    EXPECT_LT(eye.y() + eye.height(), dlg->buttonOkay()->y()) << "above the Okay";
    EXPECT_EQ(layoutFaults(*dlg, "halloween-ward"), "");
    dlg->close();
    hplayer().percentClickBoostPermanent = click;
    hplayer().fItemBought = false;
}

TEST_F(HalloweenDialogsTest, TheEndOfTheEventGoesHomeOnCloseThenTellsTheTradeAndTheApp) {
    struct Case {
        const char* name;
        double cGem;
        bool fByCloseButton;
    };
    // The gem count and the way of closing vary together, so the two rows cover both buttons as
    // well as both courses after the close.
    const std::vector<Case> cases = {
        {"with candies bought, by Okay", 7, false},
        {"with none bought, by the close button", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int cHome = 0;
        // The first number comes back as Level: 3 and the last as the gems traded. The callback
        // counts its calls, so going home twice would show.
        auto dlg = DlgHalloweenFinish::show({3, 0, c.cGem}, [&cHome] { ++cHome; });
        this->hud.world.advance(5);
        ASSERT_TRUE(dlg->fShowingModal());
        for (const std::string& line : DlgHalloweenFinish::lines()) EXPECT_TRUE(fShows(line)) << line;
        EXPECT_TRUE(fShows("Level: 3"));
        EXPECT_EQ(layoutFaults(*dlg, "halloween-finish"), "");
        // Only the pop-up manager holds it then, as in the game.
        const auto button = c.fByCloseButton ? dlg->buttonClose() : dlg->buttonOkay();
        dlg.reset();
        // The dialog closes itself from its own button here, with the test's share already given
        // up, so the close has to finish its work without relying on the caller to keep it alive.
        tap(*button);
        EXPECT_EQ(cHome, 1) << "home once, whichever button";
        this->hud.world.advance(1);
        // With 7 gems the trade is told first and has to be tapped away before the app message
        // comes; with 0 the app message is the next thing shown.
        if (c.cGem > 0) {
            EXPECT_TRUE(fShows("Each bought Candy has been traded for 7 Gem Stones!"));
            auto* traded = dynamic_cast<DlgOkay*>(topDialog());
            ASSERT_TRUE(traded);
            tap(*traded->buttonOkay());
            this->hud.world.advance(1);
        }
        EXPECT_TRUE(fShows(DlgHalloweenFinish::stAppMessage));
        // A trade of 0 gems must be left out altogether, not told as a zero.
        EXPECT_FALSE(fShows("Each bought Candy has been traded for 0 Gem Stones!"));
        auto* app = dynamic_cast<DlgOkay*>(topDialog());
        ASSERT_TRUE(app);
        ASSERT_TRUE(app->buttonClose()) << "the app message can be closed";
        app->close();
        // Closing the later messages must not go home again, so the count is still 1.
        EXPECT_EQ(cHome, 1);
    }
}

// A suite of its own apart from HalloweenDialogsTest, so that the list of sizes repeats the layout
// test and not the behaviour tests. Inherited members depend on the template parameter and are
// therefore reached through this->.
template <class World>
class HalloweenDialogsLayoutTest : public HalloweenDialogsAt<World> {};

using Sizes = testing::Types<MonsterViewAt<400, 640>, MonsterViewAt<500, 800>, MonsterViewAt<800, 1280>>;
// Makes the suite once for each of the three worlds, from 400 by 640 up to 800 by 1280, so a fault
// is reported under the size where it occurs.
TYPED_TEST_SUITE(HalloweenDialogsLayoutTest, Sizes);

TYPED_TEST(HalloweenDialogsLayoutTest, EachDialogReadsWellAtEverySize) {
    Kresource& bones = *Kmonster::Skeleton().kresource();
    Kresource& skulls = *Kmonster::Skeleton().kresourceSpecial();
    // Built here because this suite has no store item of its own; the upsell is given a reference
    // to it, and the loop closes its dialogs before the item goes out of scope.
    Kbuybag item("Evil Eye Ward", this->data().kstoneClick, 0, 0);
    // Kept as functions and not as open dialogs, so that each one opens in its own turn and its
    // time on the clock starts from zero.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<Dlg>()>>> dialogs = {
        {"story-first", [] { return DlgCompleteGame::show(0); }},
        {"story", [] { return DlgCompleteGame::show(3); }},
        {"welcome-back",
         [&] { return DlgWorkerReturn::show({{&bones, 123'456, false}, {&skulls, 12, true}, {&bones, 9'999, false}}); }},
        {"item-upsell",
         [&] {
             return DlgUpsellKbuybag::show(HalloweenOffers::linesWard(), item,
                                           plat::Texture::fromSource(plat::TextureSource::blank(180, 180)));
         }},
        {"halloween-finish", [] { return DlgHalloweenFinish::show({5, 0, 7}, {}); }},
    };
    for (const auto& [name, open] : dialogs) {
        SCOPED_TRACE(name);
        auto dlg = open();
        // Every line and button in.
        this->hud.world.advance(8);
        ASSERT_TRUE(dlg->fShowingModal());
        // The name goes along to the check as well as to the trace, which tells the five dialogs
        // apart in a failure.
        EXPECT_EQ(this->layoutFaults(*dlg, name), "");
        // Closed before the next one opens, so that no dialog is measured while another still lies
        // beneath it.
        closeOpenDialogs();
    }
}

}  // namespace
