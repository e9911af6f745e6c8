/*
 * Drives a small concrete modifier through the shared base class and through ClickModifierTap,
 * checking how bonuses, popup points, upgrades and saved records behave. A tap runs in two halves:
 * before() asks the modifiers that take part for a point, tells them of the touch and multiplies
 * their bonuses, and after() then tells the whole list. The test modifier can write its calls to a
 * log, so their order can be compared as well as their results. Upgrades have to be generated
 * against a ladder and a resource before they can be bought, saved or loaded. The later fixture
 * builds one modifier per owning monster and hands out pointers to those same objects, so a
 * purchase through one screen shows up at the owner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "data/SaveFields.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"

namespace {

// A modifier as the family's members are made: a bonus that lands once or lasts, a point for the
// popup, two upgrades ("Dead Eye" raises the chance of a target, "Hollow Point" the bonus) and a
// key of its own in the record.
class ClickModifierTarget : public ClickModifier {
public:
    // The log is borrowed and may be null, in which case calls go unrecorded. The starting bonus
    // is kept a second time because Hollow Point overwrites bonus and reset() needs the first
    // value back.
    ClickModifierTarget(ClickModKind kind, double bonusStart, std::vector<std::string>* log = nullptr)
        : ClickModifier(kind), bonus(bonusStart), _bonusStart(bonusStart), _log(log) {}

    // Set by a test to say that a bonus is waiting. Reading the multiplier clears it unless
    // fLasting is set.
    bool fArmed = false;
    bool fLasting = false;
    // Empty means that this modifier has no say in where the popup goes.
    std::optional<TapPoint> point;
    double bonus;
    double chance = 0.1;
    int cPieceCurrent = 0;

    std::optional<TapPoint> getPointOverride() const override {
        note("point");
        return point;
    }
    // The hit is played here because getMultiplier() runs next and disarms a one-shot bonus, after
    // which fArmed no longer tells whether this tap had one.
    void onTouchBefore() override {
        note("before");
        if (fArmed) playHit();
    }
    // Reading the multiplier changes state: a one-shot bonus of 10 gives 10 on the first call and
    // 1 on the next, while a lasting one keeps giving its value. An unarmed modifier answers 1,
    // which leaves the product of a tap unchanged.
    double getMultiplier() override {
        note("multiplier");
        if (!fArmed) return 1;
        fArmed = fLasting;
        return bonus;
    }
    // Drops a one-shot bonus that was not read during the tap, as happens to a kind that sits out
    // auto taps but is still told when one ends.
    void onTouchAfter() override {
        note("after");
        if (!fLasting) fArmed = false;
    }
    // The base class puts the upgrades back to their start; the values that their effects changed
    // live in this class and have to be restored here, or they would outlast the levels that
    // produced them.
    void reset() override {
        ClickModifier::reset();
        bonus = _bonusStart;
        chance = 0.1;
        cPieceCurrent = 0;
    }

protected:
    // The effects and tests capture this, so the modifier must stay at one address while its
    // upgrades are in use; the fixtures hold it by unique_ptr for that. Costs are written against
    // Kresource::None and end up on the resource given to generateRgUpgradeItem().
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override {
        std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
        // The chance is rounded up to a whole percent at each level: 0.1 becomes 0.12, then 14.4
        // percent rounds up to 0.15. The maximum test uses >= because the steps need not land on 1
        // exactly: 0.84 goes to 1.01.
        rgupgradeitem.push_back(std::make_unique<UpgradeItemMonster>(
            "Dead Eye",
            UpgradeItem::Effects{std::make_shared<AttrBBasic>(
                "Increase Odds of Critical by 20%", [this] { chance = std::ceil(chance * 100 * 1.2) / 100; })},
            [this] { return std::to_string(std::lround(chance * 100)) + "%"; }, [this] { return chance >= 1; },
            UpgradeCosts{std::make_shared<AttrCRes>(Kresource::None, 100)},
            std::make_unique<CostIncreaserMultHallow>(ladder, 4, 6)));
        // The two null arguments stand where Dead Eye gives its value text and its maximum test,
        // so this upgrade sets no limit of its own. The bonus is rounded up to a whole number, 10
        // to 12 and then 14.4 to 15.
        rgupgradeitem.push_back(std::make_unique<UpgradeItemMonster>(
            "Hollow Point",
            UpgradeItem::Effects{std::make_shared<AttrBBasic>("Increase Crit Multiplier by 20%",
                                                              [this] { bonus = std::ceil(bonus * 1.2); })},
            nullptr, nullptr, UpgradeCosts{std::make_shared<AttrCRes>(Kresource::None, 200)},
            std::make_unique<CostIncreaserMultHallow>(ladder, 3, 6)));
        return rgupgradeitem;
    }
    void writeOwnKeys(SaveObject& record) const override { fields().write(*this, record); }
    std::string checkOwnKeys(const SaveObject& record) const override { return fields().check(record); }
    void loadOwnKeys(const SaveObject& record) override { fields().read(*this, record); }

private:
    // One table serves writing, checking and reading, so the key and its range of 0 to 10 cannot
    // drift apart between them. It is static and shared by all instances, which is why it works
    // through a member pointer and a setter that is handed the object.
    static const SaveFields<ClickModifierTarget>& fields() {
        using Fields = SaveFields<ClickModifierTarget>;
        static const Fields table({Fields::integer("cPieceCurrent", 0, 10, &ClickModifierTarget::cPieceCurrent,
                                                   [](ClickModifierTarget& m, double c) { m.cPieceCurrent = static_cast<int>(c); })});
        return table;
    }
    // Const so that getPointOverride() can call it; the log it appends to lies outside the object.
    // An entry is the kind's number and the call, separated by a space.
    void note(const char* what) const {
        if (_log) _log->push_back(std::to_string(static_cast<int>(kind())) + " " + what);
    }

    double _bonusStart;
    // Not owned; the vector has to outlive the modifier.
    std::vector<std::string>* _log;
};

class ClickModifierTest : public testing::Test {
protected:
    // Declared before r, which is bound to the resources inside it: members are initialised in the
    // order of declaration.
    CostIncreaserLadderFake ladder;
    HalloweenResources& r = ladder.resources();

    // Builds a modifier whose upgrades exist and are priced in kresourceMain. Tests that only tap
    // construct ClickModifierTarget directly and have no need of this step.
    std::unique_ptr<ClickModifierTarget> makeBound(ClickModKind kind, double bonus, Kresource& kresourceMain,
                                                   std::vector<std::string>* log = nullptr) {
        auto clickmod = std::make_unique<ClickModifierTarget>(kind, bonus, log);
        clickmod->generateRgUpgradeItem(ladder, kresourceMain);
        return clickmod;
    }
};

using enum ClickModKind;

// The state of one modifier when the tap arrives, listed in the order in which the tap will visit
// it.
struct OnScreen {
    ClickModKind kind;
    double bonus;
    bool fArmed;
    bool fLasting = false;
};

// One tap on a list of modifiers and the product expected from it; the name is printed when the
// row fails.
struct TapCase {
    std::string name;
    std::vector<OnScreen> rgonscreen;
    bool fAuto;
    double multiplier;
};

// In the first row the unarmed Burst counts as 1, so the product is 10 * 1 * 40 = 400. In the auto
// row Critical and Meter are armed but sit out, and Burst takes part with 1, which leaves 30 from
// Time.
TEST_F(ClickModifierTest, ATapMultipliesTheBonusesOfTheModifiersThatTakePart) {
    const TapCase cases[] = {
        {"the Cthulhu: the Skeleton's target tapped and the Zombie's arrow in the hot spot",
         {{Critical, 10, true}, {Burst, 3, false}, {Meter, 40, true}}, false, 400},
        {"the Cthulhu Prime: a tap stacks those with the full moon",
         {{Critical, 10, true}, {Burst, 3, false}, {Meter, 40, true}, {Time, 30, true, true}}, false, 10 * 40 * 30},
        {"the Cthulhu Prime: an auto tap takes only the full moon",
         {{Critical, 10, true}, {Burst, 3, false}, {Meter, 40, true}, {Time, 30, true, true}}, true, 30},
        {"no bonus anywhere", {{Critical, 10, false}, {Burst, 3, false}}, false, 1},
    };
    for (const TapCase& row : cases) {
        // Built anew for each row, because a tap spends one-shot bonuses. This vector owns the
        // modifiers, while rgclickmod holds plain pointers in the form the tap takes.
        std::vector<std::unique_ptr<ClickModifierTarget>> owned;
        std::vector<ClickModifier*> rgclickmod;
        for (const OnScreen& onscreen : row.rgonscreen) {
            owned.push_back(std::make_unique<ClickModifierTarget>(onscreen.kind, onscreen.bonus));
            owned.back()->fArmed = onscreen.fArmed;
            owned.back()->fLasting = onscreen.fLasting;
            rgclickmod.push_back(owned.back().get());
        }
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, row.fAuto).multiplier, row.multiplier) << row.name;
    }
}

// Fixes the sequence of a tap: point, before and multiplier run together for one modifier before
// the next is asked, and the after calls follow once the whole list is through. Code that plays
// the hit in onTouchBefore() depends on the multiplier being read later.
TEST_F(ClickModifierTest, EachModifierGivesItsPointHearsTheTapAndGivesItsMultiplierOnceInListOrder) {
    std::vector<std::string> log;
    ClickModifierTarget critical(Critical, 10, &log), burst(Burst, 3, &log), meter(Meter, 40, &log);
    const std::vector<ClickModifier*> rgclickmod{&critical, &burst, &meter};
    const auto c = [](ClickModKind kind, const char* what) {
        return std::to_string(static_cast<int>(kind)) + " " + what;
    };

    ClickModifierTap::before(rgclickmod, false);
    ClickModifierTap::after(rgclickmod);
    EXPECT_EQ(log, (std::vector<std::string>{c(Critical, "point"), c(Critical, "before"), c(Critical, "multiplier"),
                                             c(Burst, "point"), c(Burst, "before"), c(Burst, "multiplier"),
                                             c(Meter, "point"), c(Meter, "before"), c(Meter, "multiplier"),
                                             c(Critical, "after"), c(Burst, "after"), c(Meter, "after")}));

    // Of these three kinds Burst alone takes part in auto taps, yet Critical and Meter still get
    // their after call. A modifier therefore cannot take onTouchAfter() as proof that
    // onTouchBefore() came first.
    log.clear();
    ClickModifierTap::before(rgclickmod, true);
    ClickModifierTap::after(rgclickmod);
    EXPECT_EQ(log, (std::vector<std::string>{c(Burst, "point"), c(Burst, "before"), c(Burst, "multiplier"),
                                             c(Critical, "after"), c(Burst, "after"), c(Meter, "after")}))
        << "an auto tap asks only those that take part in it, and tells every one after it";
}

// Both Critical and Meter give a point, and Meter's {5, 6} wins because it comes later in the
// list. No after() is called between the taps, so the drop from 10 to 1 comes from reading the
// multiplier itself.
TEST_F(ClickModifierTest, TheLastPointInListOrderPlacesThePopupAndAOneShotBonusIsSpentOnce) {
    ClickModifierTarget critical(Critical, 10), burst(Burst, 3), meter(Meter, 40);
    critical.point = TapPoint{1, 2};
    meter.point = TapPoint{5, 6};
    critical.fArmed = true;
    const std::vector<ClickModifier*> rgclickmod{&critical, &burst, &meter};
    const ClickModifierTap first = ClickModifierTap::before(rgclickmod, false);
    EXPECT_EQ(first.pointPopup, (TapPoint{5, 6}));
    EXPECT_EQ(first.multiplier, 10);
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "the bonus was spent";

    // An empty point does not erase an earlier one: Burst and Meter follow Critical with nothing
    // to say, and {1, 2} stands.
    meter.point.reset();
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).pointPopup, (TapPoint{1, 2}));
    critical.point.reset();
    EXPECT_FALSE(ClickModifierTap::before(rgclickmod, false).pointPopup) << "none keeps the popup at the tap";
}

// The chance and the bonus are not in the record. They are rebuilt on loading by running the
// upgrade effects once per saved level, so three levels of Dead Eye and one of Hollow Point must
// lead to the same values as the purchases did.
TEST_F(ClickModifierTest, TheRecordRoundTripsTheUpgradeLevelsAndTheMembersOwnKeys) {
    const auto bought = makeBound(Critical, 10, r.kresourceBones);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(bought->getRgUpgradeItem()[0]->buyFree());
    ASSERT_TRUE(bought->getRgUpgradeItem()[1]->buyFree());
    bought->cPieceCurrent = 7;
    const SaveObject record = bought->getObjectSave();
    EXPECT_EQ(record, (SaveObject{{"rgupgradeitem", {{{"level", 3}, {"name", "Dead Eye"}}, {{"level", 1}, {"name", "Hollow Point"}}}},
                                  {"cPieceCurrent", 7}}));

    // A fresh modifier, so whatever matches afterwards came from the record. It is checked before
    // it is loaded, the order kept throughout these tests.
    const auto loaded = makeBound(Critical, 10, r.kresourceBones);
    ASSERT_EQ(loaded->checkObject(record), "");
    loaded->load(record);
    EXPECT_DOUBLE_EQ(loaded->chance, bought->chance) << "the levels' effects are replayed";
    EXPECT_EQ(loaded->bonus, 12);
    EXPECT_EQ(loaded->cPieceCurrent, 7);
    // Costs must come back with the levels too. Resources are compared by address, since both
    // modifiers should charge the same object and not merely one of equal value.
    for (std::size_t i = 0; i < 2; ++i) {
        const UpgradeItemMonster& a = *bought->getRgUpgradeItem()[i];
        const UpgradeItemMonster& b = *loaded->getRgUpgradeItem()[i];
        EXPECT_EQ(b.level(), a.level());
        ASSERT_EQ(b.rgattrcRes().size(), a.rgattrcRes().size()) << a.name();
        for (std::size_t j = 0; j < a.rgattrcRes().size(); ++j) {
            EXPECT_EQ(&b.rgattrcRes()[j]->kresource, &a.rgattrcRes()[j]->kresource);
            EXPECT_EQ(b.rgattrcRes()[j]->value(), a.rgattrcRes()[j]->value());
        }
    }
}

// Entries are matched to upgrades by position and need no name. The modifier has two upgrades, so
// the third and fourth entries are not even checked: a level of -5 would be refused at index 0 or
// 1 but passes here.
TEST_F(ClickModifierTest, ALongerUpgradeListRestoresTheFirstOnesAndIgnoresTheRest) {
    const SaveObject record{{"rgupgradeitem", {{{"level", 2}}, {{"level", 1}}, {{"level", -5}}, "not a record"}}};
    const auto clickmod = makeBound(Critical, 10, r.kresourceBones);
    ASSERT_EQ(clickmod->checkObject(record), "");
    clickmod->load(record);
    EXPECT_EQ(clickmod->getRgUpgradeItem()[0]->level(), 2);
    EXPECT_EQ(clickmod->getRgUpgradeItem()[1]->level(), 1);
}

// The upgrade list is optional, and the member's own key is read whether or not the list is there.
TEST_F(ClickModifierTest, ARecordWithoutAnUpgradeListLeavesTheUpgradesAtTheirStart) {
    const auto clickmod = makeBound(Critical, 10, r.kresourceBones);
    const SaveObject record{{"cPieceCurrent", 4}};
    ASSERT_EQ(clickmod->checkObject(record), "");
    clickmod->load(record);
    EXPECT_EQ(clickmod->getRgUpgradeItem()[0]->level(), 0);
    EXPECT_EQ(clickmod->chance, 0.1);
    EXPECT_EQ(clickmod->cPieceCurrent, 4);
}

// Braces decide the shape: {{"level", 2}} is a map, and one more pair around it makes a list
// holding that map. Indexes in the messages count from 0, so "rgupgradeitem 1" is the second
// entry. A level of 0.5 is a number but not a whole one and is reported as out of range, while the
// text "2" is not accepted as a number at all.
TEST_F(ClickModifierTest, AnUnsoundRecordIsRefusedWithAClearMessage) {
    const std::pair<SaveObject, std::string> cases[] = {
        {SaveObject{{"rgupgradeitem", {{"level", 2}}}}, "rgupgradeitem is not a list"},
        {SaveObject{{"rgupgradeitem", 3}}, "rgupgradeitem is not a list"},
        {SaveObject{{"rgupgradeitem", {{{"level", 2}}, {{"level", -1}}}}}, "rgupgradeitem 1: level is out of range"},
        {SaveObject{{"rgupgradeitem", {{{"level", UpgradeItem::levelMax + 1}}}}}, "rgupgradeitem 0: level is out of range"},
        {SaveObject{{"rgupgradeitem", {{{"level", 0.5}}}}}, "rgupgradeitem 0: level is out of range"},
        {SaveObject{{"rgupgradeitem", {{{"level", "2"}}}}}, "rgupgradeitem 0: level is not a number"},
        {SaveObject{{"rgupgradeitem", {7}}}, "rgupgradeitem 0: the record is not a map"},
        {SaveObject{{"rgupgradeitem", SaveObject::array()}, {"cPieceCurrent", 11}}, "cPieceCurrent is out of range"},
        {SaveObject::array(), "the record is not a map"},
    };
    const auto clickmod = makeBound(Critical, 10, r.kresourceBones);
    for (const auto& [record, why] : cases) EXPECT_EQ(clickmod->checkObject(record), why) << record.dump();
}

// Seven purchases of each upgrade move the levels, values and costs well away from their start,
// yet keep Dead Eye below its maximum, so every buyFree() succeeds.
TEST_F(ClickModifierTest, AResetBringsBackTheStartingValuesAndUpgrades) {
    const auto clickmod = makeBound(Critical, 10, r.kresourceBones);
    for (const auto& upgradeitem : clickmod->getRgUpgradeItem())
        for (int i = 0; i < 7; ++i) ASSERT_TRUE(upgradeitem->buyFree());
    clickmod->cPieceCurrent = 3;
    clickmod->reset();
    EXPECT_EQ(clickmod->chance, 0.1);
    EXPECT_EQ(clickmod->bonus, 10);
    EXPECT_EQ(clickmod->cPieceCurrent, 0);
    // The prices from makeRgUpgradeItem(). After a reset they must also still be charged in bones,
    // the resource the modifier was bound to, and not in Kresource::None.
    const double starting[] = {100, 200};
    for (std::size_t i = 0; i < 2; ++i) {
        const UpgradeItemMonster& upgradeitem = *clickmod->getRgUpgradeItem()[i];
        EXPECT_EQ(upgradeitem.level(), 0);
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u) << upgradeitem.name();
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceBones);
        EXPECT_EQ(upgradeitem.rgattrcRes().front()->value(), starting[i]);
    }
}

TEST_F(ClickModifierTest, AModifiersUpgradeReachesItsMaximumAndStops) {
    const auto clickmod = makeBound(Critical, 10, r.kresourceBones);
    UpgradeItemMonster& deadEye = *clickmod->getRgUpgradeItem()[0];
    // Counts the purchases and bounds the loop: should the maximum never be reported, the test
    // fails at the hundredth instead of running on. The count also has to equal the level, so the
    // refused last attempt must not have raised it.
    int cBought = 0;
    while (deadEye.buyFree()) ASSERT_LT(++cBought, 100);
    EXPECT_GE(clickmod->chance, 1);
    EXPECT_EQ(deadEye.level(), cBought);
    EXPECT_TRUE(deadEye.fMax());
}

// The ladder's monsters with a mini game of their own, each owning one modifier, and the lists a
// Cthulhu fights with: the owners' objects, by the shares of the monster table.
class ClickModifierSharing : public ClickModifierTest {
protected:
    // Keyed by row of the monster table, with entries just for monsters that have a modifier of
    // their own. The map keeps the objects alive for the pointers that shared() returns.
    std::map<int, std::unique_ptr<ClickModifierTarget>> owned;

    void SetUp() override {
        // Indexed by table row, so its order has to follow the monster table; a row added or moved
        // there needs the same change here, or a modifier is priced in another monster's resource.
        Kresource* const kresourceOf[] = {&r.kresourceBones, &r.kresourceBandage, &r.kresourceHand,
                                          &r.kresourceTentacles, &r.kresourceClaw, &r.kresourceTentacles,
                                          &r.kresourceBlood, &r.kresourceTentacles, &r.kresourceGun,
                                          &r.kresourceTentacles, &r.kresourceClicks, &r.kresourceTentacles,
                                          &r.kresourcePlasma};
        for (int row = 0; row < monster_table::cRow; ++row)
            if (monster_table::rgrow[row].clickmod != None)
                owned[row] = makeBound(monster_table::rgrow[row].clickmod, 2, *kresourceOf[row]);
    }

    // Negative entries in shares are empty places and are skipped. The order of the rest is kept,
    // since it decides the order of calls and whose popup point wins. at() throws if a share names
    // a row that owns no modifier, so a wrong table entry fails loudly.
    std::vector<ClickModifier*> shared(monster_table::Row rowCthulhu) {
        std::vector<ClickModifier*> rgclickmod;
        for (int row : monster_table::rgrow[rowCthulhu].shares)
            if (row >= 0) rgclickmod.push_back(owned.at(row).get());
        return rgclickmod;
    }
};

// The order counts as well as the members: Ghost Cthulhu has Meter before Burst, the other way
// round from Cthulhu.
TEST_F(ClickModifierSharing, EachCthulhuFightsWithTheModifiersOfEarlierMonstersInItsOrder) {
    const std::pair<monster_table::Row, std::vector<ClickModKind>> cases[] = {
        {monster_table::Cthulhu, {Critical, Burst, Meter}},
        {monster_table::CthulhuPrime, {Critical, Burst, Meter, Time}},
        {monster_table::ShadowCthulhu, {Critical, Burst, Time, Stake}},
        {monster_table::GhostCthulhu, {Critical, Meter, Burst, Time, Ufo}},
        {monster_table::CthulhuForever, {Critical, Stake, Time, Ufo, Orvid}},
    };
    for (const auto& [row, rgkind] : cases) {
        std::vector<ClickModKind> kinds;
        for (const ClickModifier* clickmod : shared(row)) kinds.push_back(clickmod->kind());
        EXPECT_EQ(kinds, rgkind) << monster_table::rgrow[row].name;
    }
}

// Bones are set to exactly the price of 100, so a successful purchase leaves 0, and the tentacles
// must stay at 1,000. The price follows the resource bound when the modifier was made, whichever
// screen the purchase is made on.
TEST_F(ClickModifierSharing, BuyingTheSkeletonsUpgradeOnTheCthulhusScreenChargesBonesAndChangesTheSkeletonsModifier) {
    ClickModifier& critical = *shared(monster_table::Cthulhu).front();
    ASSERT_EQ(&critical, owned.at(monster_table::Skeleton).get()) << "the very object, not a copy";
    r.kresourceBones.setValue(100);
    r.kresourceTentacles.setValue(1'000);
    ASSERT_TRUE(critical.getRgUpgradeItem()[0]->buy());
    EXPECT_EQ(r.kresourceBones.getValue(), 0);
    EXPECT_EQ(r.kresourceTentacles.getValue(), 1'000);
    EXPECT_DOUBLE_EQ(owned.at(monster_table::Skeleton)->chance, 0.12);
    EXPECT_EQ(owned.at(monster_table::Skeleton)->getRgUpgradeItem()[0]->level(), 1);
}

// A modifier holds one monster and one hit function at a time, and setKmonster() replaces both. It
// has no monster until the first call.
TEST(ClickModifierScreenTest, ASharedModifierFollowsTheScreenThatShowsItAndPlaysThatScreensHit) {
    ClickModifierTarget critical(Critical, 10);
    EXPECT_EQ(critical.kmonster(), nullptr);
    int cHitCthulhu = 0;
    int cHitSkeleton = 0;
    critical.setKmonster(Kmonster::Cthulhu(), [&cHitCthulhu] { ++cHitCthulhu; });
    EXPECT_EQ(critical.kmonster(), &Kmonster::Cthulhu());
    critical.fArmed = true;
    ClickModifierTap::before({&critical}, false);
    EXPECT_EQ(cHitCthulhu, 1) << "the bonus about to land plays the hit";

    critical.setKmonster(Kmonster::Skeleton(), [&cHitSkeleton] { ++cHitSkeleton; });
    EXPECT_EQ(critical.kmonster(), &Kmonster::Skeleton());
    // Armed again because the first tap spent the bonus; without one, onTouchBefore() would not
    // play a hit.
    critical.fArmed = true;
    ClickModifierTap::before({&critical}, false);
    EXPECT_EQ(cHitSkeleton, 1);
    EXPECT_EQ(cHitCthulhu, 1) << "the screen left behind hears nothing";
}

// Taking part in auto taps depends on the kind alone, so a bare modifier without upgrades or a
// monster is enough to ask.
TEST(ClickModifierKindTest, TheMembersThatTakePartInAutoTaps) {
    const std::pair<ClickModKind, bool> cases[] = {
        {Critical, false}, {Burst, true}, {Meter, false}, {Time, true},
        {Stake, false},    {Ufo, false},  {Orvid, true},  {Ghost, true},
    };
    for (const auto& [kind, fAuto] : cases) EXPECT_EQ(ClickModifierTarget(kind, 1).fIncreaseAuto(), fAuto) << static_cast<int>(kind);
}

}  // namespace
