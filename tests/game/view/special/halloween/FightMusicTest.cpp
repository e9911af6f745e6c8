// The event's tunes through the game's sound hook: a fight plays the event's music, a Cthulhu's
// fight the epic one, a tune already playing goes on, and out of the event the player's own tune
// plays again, the one the settings keep meanwhile.
#include <gtest/gtest.h>

#include "MonsterViewWorld.h"
#include "assets/EventSounds.h"
#include "assets/Ksound.h"
#include "helpers/Dispatcher.h"

namespace {

// Fights are shown with the playSound hook routed to EventSounds::play, and the result is read
// back from Ksound::musicPlaying(). EventSounds swaps in the event's tune and keeps the player's
// own in tuneReplaced() until restoreBaseMusic() puts it back. Hooks and music are static state,
// so SetUp saves the hooks and TearDown restores them.
class FightMusicTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        Ksound::setFMuteMusic(false);
        _hooksBefore = Dispatcher::hooks();
        DispatcherHooks hooks = _hooksBefore;
        hooks.playSound = [](const std::string& name) { EventSounds::play(name); };
        Dispatcher::setHooks(std::move(hooks));
    }
    void TearDown() override {
        // Restoring comes before stopping: the stop then hits whichever tune is left playing, and
        // no replaced tune is carried into the next test.
        EventSounds::restoreBaseMusic();
        if (Ksound* music = Ksound::musicPlaying()) music->stop();
        Dispatcher::setHooks(_hooksBefore);
        MonsterViewTest::TearDown();
    }
    // Empty when no tune plays, so a comparison fails with readable text instead of reading
    // through null.
    static std::string tunePlaying() { return Ksound::musicPlaying() ? Ksound::musicPlaying()->url() : ""; }

private:
    DispatcherHooks _hooksBefore;
};

TEST_F(FightMusicTest, EachFightPlaysItsTune) {
    struct Case {
        Kmonster& kmonster;
        const char* tune;
    };
    const Case cases[] = {
        {Kmonster::Skeleton(), "music.mp3"},
        {Kmonster::Cthulhu(), "musicEpic.mp3"},
        {Kmonster::Zombie(), "music.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmonster.name());
        c.kmonster.fSeen = true;
        showFight(c.kmonster);
        EXPECT_EQ(tunePlaying(), c.tune);
    }
    // The table ends on a fight with music.mp3, the tune the Mummy asks for too, so the pointer
    // must stay the same.
    const Ksound* playing = Ksound::musicPlaying();
    showFight(Kmonster::Mummy());
    EXPECT_EQ(Ksound::musicPlaying(), playing) << "the event's music goes on from one fight to the next";
}

TEST_F(FightMusicTest, OutOfTheEventThePlayersTunePlaysAgain) {
    Ksound::playMusic(Ksound::MusicTrack3);
    EXPECT_EQ(EventSounds::tuneReplaced(), nullptr) << "the player's tune is no event's";
    Kmonster::Skeleton().fSeen = true;
    showFight(Kmonster::Skeleton());
    EXPECT_EQ(EventSounds::tuneReplaced(), &Ksound::MusicTrack3);
    Kmonster::Cthulhu().fSeen = true;
    // This switch replaces an event tune. If it noted that one as the player's, restoring would
    // bring back music.mp3 instead of MusicTrack3.
    showFight(Kmonster::Cthulhu());
    EXPECT_EQ(EventSounds::tuneReplaced(), &Ksound::MusicTrack3) << "one event tune after another keeps the player's";
    EventSounds::restoreBaseMusic();
    EXPECT_EQ(Ksound::musicPlaying(), &Ksound::MusicTrack3);
    EXPECT_EQ(EventSounds::tuneReplaced(), nullptr);
}

}  // namespace
