// The artifact dialog's power line, as the player reads it at each stage of an artifact's uses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LootRevealFixture.h"
#include "data/artifacts/ArtifactRedButton.h"
#include "data/artifacts/KartifactPower.h"
#include "support/ShippedLanguage.h"
#include "view/dialog/DlgUnlockArtifact.h"
#include "view/dialog/DlgUnlockRedButton.h"

namespace {

class DlgUnlockArtifactTest : public DlgLootTest {};

}  // namespace

// The artifacts are shared static objects, so what one case does to them is still there in the
// next. The cases run in order and must keep it.
TEST_F(DlgUnlockArtifactTest, ThePowerLineShowsThePowerWithTheUsesLeftOrThatTheyAreSpent) {
    ShippedLanguage language;
    ASSERT_EQ(language.load(), "");
    const std::string dragon = KartifactPower::Dragon.descPower();
    const std::string mushrooms = KartifactPower::MagicMushroom.descPower();
    ASSERT_FALSE(dragon.empty());
    struct Case {
        const char* name;
        KartifactPower* kartifact;
        std::function<void()> before;
        std::string text;
    };
    // The expected texts are put together here, before any of the steps has run; the steps
    // themselves run one at a time in the loop below.
    const std::vector<Case> cases = {
        {"not collected", &KartifactPower::Dragon, [] {}, "POWER:  ????"},
        {"one use left", &KartifactPower::Dragon, [] { KartifactPower::Dragon.setCollected(true); },
         "POWER:  " + dragon + "  (1 uses left)"},
        {"the last use spent", &KartifactPower::Dragon, [] { KartifactPower::Dragon.useItem(); },
         "POWER:  " + dragon + "\n\nYou've used all of this Power!"},
        {"two of three left", &KartifactPower::MagicMushroom,
         [] {
             // Collecting gives the mushroom three uses, and spending one leaves the two that the
             // text reports.
             KartifactPower::MagicMushroom.setCollected(true);
             KartifactPower::MagicMushroom.useItem();
         },
         "POWER:  " + mushrooms + "  (2 uses left)"},
        {"a power without uses", &KartifactPower::SeaHeart, [] { KartifactPower::SeaHeart.setCollected(true); },
         "POWER:  " + KartifactPower::SeaHeart.descPower()},
        {"the Red Button used: waiting, not spent", &ArtifactRedButton::RedButton,
         [] {
             // A used Red Button only waits for its next trip, so its line shows the plain power,
             // with neither a count nor the spent message.
             ArtifactRedButton::RedButton.setCollected(true);
             ArtifactRedButton::RedButton.setUsed();
         },
         "POWER:  " + ArtifactRedButton::RedButton.descPower()},
    };
    for (const Case& c : cases) {
        // The spent case relies on the one before it: the Dragon was collected there with a single
        // use, and this step uses it up.
        c.before();
        EXPECT_EQ(DlgUnlockArtifact::textPower(*c.kartifact), c.text) << c.name;
    }
}

// Over the button's picture: "CHARGED" while it is ready, else the countdown to its next trip.
TEST_F(DlgUnlockArtifactTest, TheRedButtonsChargeReadsChargedOrTheTimeUntilReady) {
    ArtifactRedButton& button = ArtifactRedButton::RedButton;
    button.setCollected(true);
    button.setUsed();
    const auto timeleft = button.getTimeLeft();
    ASSERT_NE(timeleft, nullptr);
    EXPECT_EQ(DlgUnlockRedButton::textCharge(timeleft.get()), "Ready In:\n" + timeleft->getStringShort());
    // One second past the wait, counted from 1.8e12 ms. The same time-left object is read again,
    // so its text has to follow the server clock and not the moment it was created.
    TimeHelper::setDateServer(1.8e12 + ArtifactRedButton::dtickWait + 1000);
    EXPECT_EQ(DlgUnlockRedButton::textCharge(timeleft.get()), "CHARGED") << "ready again after 7 days";
}
