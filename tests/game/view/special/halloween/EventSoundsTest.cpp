// The sounds the game plays by name while the Halloween event runs: the event's names play the
// event's files at the event's volumes, the base game's names still play the base's sounds, and
// outside the event its names play nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/EventSounds.h"
#include "assets/Kparticle.h"
#include "assets/Ksound.h"
#include "special/halloween/HalloweenWorld.h"
#include "special/halloween/KsoundHalloween.h"

namespace {

// Lookups go through EventSounds, where fromName answers for the event's table and for the base
// sounds, while fromEvent answers for the event's table alone. The tests begin outside the event
// and call startEvent() themselves, so a lookup placed before that call gets the base game's
// answer. Sounds are compared by pointer, which shows that a lookup hands back one kept object and
// not a new equal one.
class EventSoundsTest : public HalloweenWorld {};

TEST_F(EventSoundsTest, TheEventsNamesPlayItsFilesAtItsVolumes) {
    startEvent();
    struct Case {
        const char* name;
        const char* file;
        double volume;
        bool fMusic;
    };
    const Case cases[] = {
        {"SwordHit", "halloween/swordHit.mp3", 0.04, false},
        {"MeteorDrop", "halloween/meteordrop.mp3", 1.3, false},
        {"CandyCrunch", "christmas/candycrunch.mp3", 0.5, false},
        {"Mascot", "halloween/hrmm.mp3", 0.9, false},
        {"Music", "music.mp3", 0.1, true},
        {"MusicEpic", "musicEpic.mp3", 0.1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ksound* ksound = EventSounds::fromName(c.name);
        ASSERT_NE(ksound, nullptr);
        EXPECT_EQ(ksound->url(), c.file);
        EXPECT_DOUBLE_EQ(ksound->volume(), c.volume);
        EXPECT_EQ(ksound->fMusic(), c.fMusic);
        EXPECT_EQ(EventSounds::fromName(c.name), ksound) << "made once and kept";
    }
    EXPECT_EQ(EventSounds::fromName("Hrmm"), EventSounds::fromName("Mascot")) << "one file, one sound";
    // The cases above sample a few names; this walk asks for each row of the event's table, so a
    // row that yields no sound fails with its own name.
    for (const KsoundHalloween& row : KsoundHalloween::rg()) EXPECT_NE(EventSounds::fromEvent(row.name), nullptr) << row.name;
}

TEST_F(EventSoundsTest, TheBaseGamesNamesKeepTheirSoundsInAndOutOfTheEvent) {
    EXPECT_EQ(EventSounds::fromName("SwordHit"), nullptr) << "no event runs";
    EXPECT_EQ(EventSounds::fromName("Button_Click"), &Ksound::Button_Click);
    startEvent();
    EXPECT_EQ(EventSounds::fromName("Button_Click"), &Ksound::Button_Click);
    // No falling back to the base sounds here, unlike fromName one line up.
    EXPECT_EQ(EventSounds::fromEvent("Button_Click"), nullptr);
    EXPECT_EQ(EventSounds::fromName("NoSuchSound"), nullptr);
    // Discarding the row ends the event inside the test, so an answer remembered from before would
    // still give SwordHit here.
    row().discard();
    EXPECT_EQ(EventSounds::fromName("SwordHit"), nullptr) << "the event is gone";
    EXPECT_EQ(EventSounds::fromName("Button_Click"), &Ksound::Button_Click);
}

TEST_F(EventSoundsTest, TheMeteorsLoopIsTheEventsFireLoop) {
    Ksound::connectParticles();
    // The ambient list is static, so a loop left in it earlier could satisfy the search below.
    Ksound::stopAllAmbient();
    startEvent();
    Kparticle::Meteor.playSound();
    const Ksound* fireLoop = EventSounds::fromEvent("FireLoop");
    ASSERT_NE(fireLoop, nullptr);
    const auto& ambient = Ksound::rgksoundAmbient();
    EXPECT_NE(std::find(ambient.begin(), ambient.end(), fireLoop), ambient.end()) << "the loop joins the ambient sounds";
    Kparticle::Meteor.stopSound();
    Ksound::stopAllAmbient();
}

}  // namespace
