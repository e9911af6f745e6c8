/*
 * Checks the table of game editions: their fixed data, how one is found by event or by name, when
 * it is available, and how the build's edition differs from the one in effect. chooseEdition and
 * setKgameCurrent change static state, as do the event pointer and an event's plugin, so the tests
 * that touch them put them back at the end.
 */
#include "data/Kgame.h"

#include <gtest/gtest.h>

#include <memory>

#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/SpecialPlayer.h"

// The rows are compared by position, so the order of the table is part of what is held fixed. Only
// the base edition has no event and the base kind of settings.
TEST(Kgame, RowsInTableOrder) {
    struct Row {
        Kgame* kgame;
        Kspecialevent* event;
        int idSteam, iasset;
        const char *name, *currency;
        Kgame::SettingsKind settings;
    };
    using S = Kgame::SettingsKind;
    const Row rows[] = {
        {&Kgame::Vornhall, nullptr, 0, 0, "Vornhall", "Gems", S::Base},
        {&Kgame::Monster, &Kspecialevent::Halloween, 1, 2, "Gravenwick", "Candy", S::Event},
        {&Kgame::Christmas, &Kspecialevent::Christmas, 2, 4, "Tinselby", "Peppermints", S::Event},
        {&Kgame::Easter, &Kspecialevent::Easter, 3, 6, "Budlark", "Shine", S::Event},
    };
    ASSERT_EQ(Kgame::rg().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(Kgame::rg()[i], row.kgame);
        EXPECT_EQ(row.kgame->kspecialevent(), row.event);
        EXPECT_EQ(row.kgame->idSteam(), row.idSteam);
        EXPECT_EQ(row.kgame->iasset(), row.iasset);
        EXPECT_EQ(row.kgame->name(), row.name);
        EXPECT_EQ(row.kgame->nameCurrency(), row.currency);
        EXPECT_EQ(row.kgame->settingsKind(), row.settings);
        EXPECT_FALSE(row.kgame->getLinkStore().empty()) << row.name << " has a Google Play page";
        EXPECT_FALSE(row.kgame->admobid().empty());
    }
    EXPECT_EQ(Kgame::Vornhall.desc(), "Choose wisely as you build a Medieval City!");
    EXPECT_TRUE(Kgame::Christmas.linkFBPage().empty());
    EXPECT_TRUE(Kgame::Easter.linkFBPage().empty());
    EXPECT_FALSE(Kgame::Monster.linkFBPage().empty());
}

TEST(Kgame, EditionOfTheBuildAndEditionInEffect) {
    // Sets the edition in effect to the build's own, whatever a test before this one left there.
    Kgame::initStatic();
    Kgame* built = Kgame::kgameCurrentStatic();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(Kgame::kgameCurrent(), built);
    EXPECT_EQ(Kgame::fStandalone(), built != &Kgame::Vornhall);

    // A save load runs under the base edition; the stand-alone test still asks the build's edition.
    Kgame::setKgameCurrent(&Kgame::Vornhall);
    EXPECT_EQ(Kgame::fStandalone(), built != &Kgame::Vornhall);
    // Puts the build's edition back in effect for the tests that follow.
    Kgame::setKgameCurrent(built);
}

TEST(Kgame, EditionOfAnEventAndTheHomeDisplay) {
    Kgame::initStatic();
    EXPECT_EQ(Kgame::fromKspecialEvent(nullptr), &Kgame::Vornhall);
    EXPECT_EQ(Kgame::fromKspecialEvent(&Kspecialevent::Halloween), &Kgame::Monster);
    // Bake is an event without an edition of its own and gives null, whereas no event at all gives
    // the base edition.
    EXPECT_EQ(Kgame::fromKspecialEvent(&Kspecialevent::Bake), nullptr);

    Kspecialevent::current = nullptr;
    EXPECT_TRUE(Kgame::fShowHomeDisplay());
    // An event edition is given its own event and must still show the home display. The base
    // edition is given Bake and must not, so the expected answer depends on which edition is in
    // effect.
    Kspecialevent::current = Kgame::kgameCurrent()->kspecialevent() ? Kgame::kgameCurrent()->kspecialevent()
                                                                    : &Kspecialevent::Bake;
    EXPECT_EQ(Kgame::fShowHomeDisplay(), Kgame::kgameCurrent() != &Kgame::Vornhall);
    Kspecialevent::current = nullptr;
}

// Each edition answers to its title and to its kind. A title one letter short finds nothing, so
// there is no matching by the beginning, and bake finds nothing although it is an event.
TEST(Kgame, AnEditionIsChosenByItsTitleOrItsKindInAnyCase) {
    struct Case {
        const char* name;
        Kgame* kgame;
    };
    for (const Case& c : {Case{"Vornhall", &Kgame::Vornhall}, Case{"base", &Kgame::Vornhall},
                          Case{"Gravenwick", &Kgame::Monster}, Case{"HALLOWEEN", &Kgame::Monster},
                          Case{"tinselby", &Kgame::Christmas}, Case{"Christmas", &Kgame::Christmas},
                          Case{"Budlark", &Kgame::Easter}, Case{"easter", &Kgame::Easter}, Case{"Vornhal", nullptr},
                          Case{"", nullptr}, Case{"bake", nullptr}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Kgame::fromName(c.name), c.kgame);
    }
    EXPECT_EQ(Kgame::unknownNameMessage("Gotham"),
              "There is no edition \"Gotham\": choose Vornhall (base), Gravenwick (halloween), Tinselby (christmas) "
              "or Budlark (easter).");
}

TEST(Kgame, AnEventEditionIsAvailableOnceItsEventRegistered) {
    EXPECT_TRUE(Kgame::Vornhall.fAvailable());
    EXPECT_FALSE(Kgame::Christmas.fAvailable());
    EXPECT_EQ(Kgame::Christmas.notAvailableMessage(),
              "Tinselby is not available yet: its christmas event is still being built. Vornhall is.");
    // Both factories return null pointers; having a plugin registered is enough to make the
    // edition available.
    Kspecialevent::Christmas.setPlugin({[] { return std::unique_ptr<SpecialData>(); },
                                        [](SpecialData&) { return std::unique_ptr<SpecialPlayer>(); }, {}});
    EXPECT_TRUE(Kgame::Christmas.fAvailable());
    // An empty plugin undoes the registration, which the event would otherwise keep for later
    // tests.
    Kspecialevent::Christmas.setPlugin({});
    EXPECT_FALSE(Kgame::Christmas.fAvailable());
}

// The choice is made first and initStatic then puts it into effect, so both calls are repeated for
// each edition.
TEST(Kgame, TheChosenEditionIsTheStandAloneOneInEffect) {
    for (Kgame* kgame : Kgame::rg()) {
        SCOPED_TRACE(kgame->name());
        Kgame::chooseEdition(*kgame);
        Kgame::initStatic();
        EXPECT_EQ(&Kgame::kgameBuild(), kgame);
        EXPECT_EQ(Kgame::kgameCurrent(), kgame);
        EXPECT_EQ(Kgame::fStandalone(), kgame != &Kgame::Vornhall);
    }
    // Goes back to the base edition, since the choice would otherwise last beyond this test.
    Kgame::chooseEdition(Kgame::Vornhall);
    Kgame::initStatic();
}
