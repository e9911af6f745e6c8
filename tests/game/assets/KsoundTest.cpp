// Sounds: fetched at their first play, dropped when they cannot be had or decoded, the mute
// switches, the table's download list and lookups, music tracks and the scene's ambient loops.
#include <gtest/gtest.h>

#include "AssetTestEnv.h"
#include "app/MainUITester.h"
#include "assets/AssetHost.h"
#include "assets/AudioMixer.h"
#include "assets/Kparticle.h"
#include "assets/Ksound.h"
#include "helpers/Dispatcher.h"

namespace assettest {
namespace {

// The sound rows, the ambient list and the mute switches are shared by the whole process, so the
// fixture clears them on both sides of a test. Otherwise a sound decoded or muted in one test
// would change what the next one sees.
class Sounds : public Device {
protected:
    void SetUp() override {
        Device::SetUp();
        startServer();
        // A sprite of an earlier test in this process may have left its loop on the ambient list,
        // and the sounds it played decoded.
        Ksound::stopAllAmbient();
        Ksound::forgetDecodedForTests();
    }
    void TearDown() override {
        Ksound::stopAllAmbient();
        Ksound::forgetDecodedForTests();
        Ksound::setFMuteSound(false);
        // Unmuting starts the current track again, so it is done only when the music is in fact
        // muted.
        if (Ksound::fMuteMusic()) Ksound::unmuteMusic();
        Ksound::fMute = false;
        // Lets work still waiting after the stops run out while the device exists; the base class
        // therefore tears down last.
        runFor(0.1);
        Device::TearDown();
    }
};

TEST_F(Sounds, AnEffectWhoseFileIsMissingIsFetchedAndThenPlays) {
    ASSERT_TRUE(AudioMixer::fOpen()) << "the dummy audio driver should open";
    serve("sound/sfxlib/water.mp3");
    Ksound::Water.play();
    // The first play finds no file and only starts the download, so nothing sounds yet. The same
    // play is carried out once the file is there, without a second call and with a single request.
    EXPECT_FALSE(Ksound::Water.fPlaying());
    ASSERT_TRUE(runUntil([] { return Ksound::Water.fPlaying(); }));
    EXPECT_TRUE(fs::exists(downloads() / "sound/sfxlib/water.mp3"));
    EXPECT_EQ(cdnRequests(), 1);
    Ksound::Water.stop(true);
    EXPECT_FALSE(Ksound::Water.fPlaying());
}

TEST_F(Sounds, AFileThatIsNotAudioIsDroppedWithoutACrash) {
    // The file is present under the right name, so no download is tried, and the failure comes
    // from decoding. Both kinds of play must then leave the row without a sound.
    writeFile(downloads() / "sound/sfxlib/fireball.mp3", "<html>404 page saved as a sound</html>");
    Ksound::Fireball.play();
    Ksound::Fireball.playLoop();
    runFor(0.1);
    EXPECT_FALSE(Ksound::Fireball.fPlaying());
    EXPECT_EQ(Ksound::Fireball.sound, nullptr);
    EXPECT_EQ(cdnRequests(), 0);
}

TEST_F(Sounds, APlayWhoseFileCannotBeHadIsDroppedAndTheNextPlayTriesAgain) {
    Ksound::Build_Click.play();
    ASSERT_TRUE(runUntil([] { return cdnRequests() == 1; }));
    // Gives the failed answer time to be handled, so that the second play begins a request of its
    // own. The count going from 1 to 2 shows that a failure is not remembered.
    runFor(0.2);
    EXPECT_FALSE(Ksound::Build_Click.fPlaying());
    Ksound::Build_Click.play();
    ASSERT_TRUE(runUntil([] { return cdnRequests() == 2; }));
}

TEST_F(Sounds, MuteSwitchesStopNewPlaysBeforeAnyDownload) {
    Ksound::setFMuteSound(true);
    Ksound::Coin_Drop.play();
    // fMute goes on before the effects switch goes off, so the sound is never fully enabled in
    // between and the track that follows tests fMute alone.
    Ksound::fMute = true;
    Ksound::setFMuteSound(false);
    Ksound::MusicTrack2.play();
    runFor(0.2);
    EXPECT_EQ(cdnRequests(), 0);
}

TEST_F(Sounds, TheTableAnswersByRowNameAndFileName) {
    EXPECT_EQ(Ksound::fromName("Sail_Loop"), &Ksound::Sail_Loop);
    EXPECT_EQ(Ksound::Sail_Loop.url(), "sailing_loop.mp3");
    EXPECT_DOUBLE_EQ(Ksound::Sail_Loop.volume(), 1.2);
    EXPECT_EQ(Ksound::Water.url(), "sfxlib/water.mp3");
    EXPECT_EQ(Ksound::fromName("Nothing"), nullptr);
    EXPECT_EQ(Ksound::fromFilename("sfxlib/achievement-big.mp3"), &Ksound::AchievementBig);
    EXPECT_EQ(Ksound::fromFilename("nothing.mp3"), nullptr);
    EXPECT_TRUE(Ksound::Achievement7.fSheep());
    EXPECT_TRUE(Ksound::Sheep3.fSheep());
    EXPECT_TRUE(Ksound::MusicTrack1.fMusic());
}

TEST_F(Sounds, TheDefaultDownloadListHoldsOnlyMissingEffects) {
    install("sound/sfxlib/wind.mp3");
    const std::vector<std::string> urls = Ksound::getAllUrls();
    EXPECT_EQ(urls.size(), 65u - 6u - 1u);  // five bleats and Achievement7 ship; wind is here
    for (const std::string& url : urls) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(url.rfind("sound/", 0), 0u) << url;
        EXPECT_EQ(url.find("sheep"), std::string::npos) << url;
        EXPECT_EQ(url.find("achievement7"), std::string::npos) << url;
    }
    // With a list given, only its rows are answered, in the order passed. Music gets the folder
    // "music/" and effects get "sound/".
    const auto tracks = Ksound::getAllUrls(std::vector<Ksound*>{&Ksound::MusicTrack1, &Ksound::Oar_Click});
    EXPECT_EQ(tracks, (std::vector<std::string>{"music/track_1.mp3", "sound/oar_click.mp3"}));
}

TEST_F(Sounds, MusicSwitchesThroughItsListAndMutingKeepsTheTrack) {
    for (int track = 1; track <= 4; ++track) install("music/track_" + std::to_string(track) + ".mp3");
    int cSwitch = 0;
    const auto heard = Dispatcher::listen(hub::music, [&] { ++cSwitch; });
    Ksound::playMusic(Ksound::MusicTrack3);
    EXPECT_TRUE(Ksound::MusicTrack3.fPlaying());
    // Track 3 stands last in the list, so the switch arrives at track 1. The signal is counted
    // once over the first start and the switch together.
    Ksound::switchMusic({&Ksound::MusicTrack1, &Ksound::MusicTrack3});
    EXPECT_EQ(Ksound::musicPlaying(), &Ksound::MusicTrack1);
    EXPECT_FALSE(Ksound::MusicTrack3.fPlaying());
    EXPECT_TRUE(Ksound::MusicTrack1.fPlaying());
    EXPECT_EQ(cSwitch, 1);

    Ksound::muteMusic();
    EXPECT_FALSE(Ksound::MusicTrack1.fPlaying());
    // Asking for another track while muted is ignored: track 1 remains the current one, and it is
    // what sounds after unmuting.
    Ksound::playMusic(Ksound::MusicTrack4);
    EXPECT_EQ(Ksound::musicPlaying(), &Ksound::MusicTrack1);
    Ksound::unmuteMusic();
    EXPECT_TRUE(Ksound::MusicTrack1.fPlaying());
    EXPECT_EQ(*Ksound::getFilenameMusic(), "track_1.mp3");
    EXPECT_THROW(Ksound::playMusic(Ksound::Water), std::logic_error);
}

TEST_F(Sounds, AmbientLoopsPauseResumeAndStopTogether) {
    install("sound/sfxlib/fountain.mp3");
    install("sound/sfxlib/wind.mp3");
    Ksound::Fountain.playLoopAmbient();
    // The repeated start must not enter the loop twice, so the list holds two sounds after three
    // calls.
    Ksound::Fountain.playLoopAmbient();
    Ksound::Wind.playAmbient();
    ASSERT_TRUE(Ksound::Fountain.fPlaying());
    EXPECT_EQ(Ksound::rgksoundAmbient().size(), 2u);
    Ksound::pauseAll();
    runFor(0.1);
    // A paused sound still counts as playing; fPlaying turns false only when it is stopped.
    EXPECT_TRUE(Ksound::Fountain.fPlaying());
    Ksound::unpauseAll();
    runFor(0.1);
    EXPECT_TRUE(Ksound::Fountain.fPlaying());
    Ksound::stopAllAmbient();
    EXPECT_TRUE(Ksound::fNoAmbient());
    EXPECT_FALSE(Ksound::Fountain.fPlaying());
    EXPECT_FALSE(Ksound::Wind.fPlaying());
}

TEST_F(Sounds, OneAmbientLoopStopsAloneAndNoResumeBringsItBack) {
    install("sound/sfxlib/fountain.mp3");
    install("sound/sfxlib/wind.mp3");
    Ksound::Fountain.playLoopAmbient();
    Ksound::Wind.playLoopAmbient();
    ASSERT_TRUE(Ksound::Fountain.fPlaying());
    Ksound::Fountain.stopAmbient();
    EXPECT_FALSE(Ksound::Fountain.fPlaying());
    EXPECT_TRUE(Ksound::Wind.fPlaying());
    EXPECT_EQ(Ksound::rgksoundAmbient(), std::vector<Ksound*>{&Ksound::Wind});
    // Pausing and resuming goes through the ambient sounds, so a stopped loop still listed there
    // could come back. Wind shows that the resume leaves the remaining loop running.
    Ksound::pauseAll();
    Ksound::unpauseAll();
    runFor(0.1);
    EXPECT_FALSE(Ksound::Fountain.fPlaying());
    EXPECT_TRUE(Ksound::Wind.fPlaying());
}

// A scene's loop not decoded yet joins the scene's sounds at once but starts only once the frame
// has been drawn, and stays silent when the scene no longer wants it by then.
TEST_F(Sounds, ASceneLoopStartsAfterTheFrameUnlessTheSceneLeftItFirst) {
    for (const char* file : {"fountain", "wind", "water"}) install(std::string("sound/sfxlib/") + file + ".mp3");
    MainUITester::engine = &engine();
    // Starts a loop the way a scene does: it asks for the loop, then names it as the current one.
    // The waiting start looks at that when the frame is over, so both are set before the engine
    // steps.
    const auto startScene = [](Ksound& loop) {
        loop.playSceneLoopAfterFrame();
        Ksound::ksoundAmbientCurrent = &loop;
    };
    startScene(Ksound::Fountain);
    EXPECT_EQ(Ksound::rgksoundAmbient(), std::vector<Ksound*>{&Ksound::Fountain});
    EXPECT_FALSE(Ksound::Fountain.fPlaying()) << "nothing is decoded before the frame is drawn";
    engine().step(0.02);
    EXPECT_TRUE(Ksound::Fountain.fPlaying());
    // Stopping keeps the decoded sound, which is why the second start needs no frame in between.
    Ksound::Fountain.stop();
    startScene(Ksound::Fountain);
    EXPECT_TRUE(Ksound::Fountain.fPlaying()) << "a loop decoded before starts at once";

    // One way for a scene to lose interest in its loop between the request and the end of the
    // frame. Each case uses a loop that has not sounded before, because a decoded one would start
    // at once and leave nothing waiting.
    struct Case {
        const char* name;
        Ksound* loop;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the loop stopped", &Ksound::Wind, [] { Ksound::Wind.stop(); }},
        {"another scene took over", &Ksound::Water, [] { Ksound::ksoundAmbientCurrent = &Ksound::Fountain; }},
        {"every scene sound stopped", &Ksound::Wind, [] { Ksound::stopAllAmbient(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startScene(*c.loop);
        c.leave();
        engine().step(0.02);
        EXPECT_FALSE(c.loop->fPlaying());
    }
}

TEST_F(Sounds, TheFlockWithoutAClockBleatsOnceInsteadOfForEver) {
    plat::Juggler* juggler = AssetHost::juggler();
    // Without a juggler there is no clock to space the bleats, so a repeating play could loop
    // without end. Returning at all is the result tested; the clock is put back for later tests.
    AssetHost::setJuggler(nullptr);
    KsoundMixed::SheepMixed.play();
    KsoundMixed::SheepMixed.stop();
    AssetHost::setJuggler(juggler);
    SUCCEED() << "the play returned";
}

// A browser plays no sound before the player's first tap or key. Until then nothing sounds and
// nothing is decoded; after it the music and the scene's loops asked for meanwhile start, an
// alternating loop alternating again, and an effect whose moment has passed stays silent.
TEST_F(Sounds, WhatWasToSoundOnStartsOnceTheFirstInputAllowsSound) {
    for (const char* file : {"fountain", "wind", "water", "flag_flap", "flag_flap2"})
        install(std::string("sound/sfxlib/") + file + ".mp3");
    install("music/track_2.mp3");
    bool fAllowed = false;
    // The mixer may be open from an earlier test, so it is closed before the permission source is
    // set.
    AudioMixer::closeForTests();
    AudioMixer::permissionSource = [&fAllowed] { return fAllowed; };
    MainUITester::engine = &engine();

    Ksound::playMusic(Ksound::MusicTrack2);
    Ksound::Fountain.playLoopAmbient();
    Ksound::Wind.playSceneLoopAfterFrame();
    Ksound::ksoundAmbientCurrent = &Ksound::Wind;
    std::vector<Ksound*> flaps{&Ksound::Flag_Flap2};
    Ksound::Flag_Flap.playConcurrentLoop(flaps);
    Ksound::Water.play();
    engine().step(0.02);
    // Called without permission, this must start nothing and also keep what is waiting, since the
    // same call after the first input has to find it again.
    Ksound::playHeldBack();
    Ksound* const rgheld[] = {&Ksound::MusicTrack2, &Ksound::Fountain, &Ksound::Wind, &Ksound::Flag_Flap};
    for (Ksound* ksound : rgheld) EXPECT_FALSE(ksound->fPlaying()) << ksound->url() << " before the first input";
    EXPECT_FALSE(Ksound::Water.fPlaying());

    fAllowed = true;
    Ksound::playHeldBack();
    for (Ksound* ksound : rgheld) EXPECT_TRUE(ksound->fPlaying()) << ksound->url() << " after the first input";
    EXPECT_FALSE(Ksound::Water.fPlaying()) << "an effect's moment has passed";
    ASSERT_TRUE(runUntil([] { return Ksound::Flag_Flap2.fPlaying(); })) << "the flags alternate again";

    Ksound::Fountain.stop();
    // The waiting list was used up by the earlier call, so a loop stopped since then is not
    // started again.
    Ksound::playHeldBack();
    EXPECT_FALSE(Ksound::Fountain.fPlaying()) << "only the first allowed input starts what was held back";
    // The source refers to the local fAllowed, so it has to be removed before the test ends.
    AudioMixer::permissionSource = {};
}

TEST_F(Sounds, AnAlternatingLoopPutsItsLeaderFirstAndTheFlockCannotAlternate) {
    install("sound/sfxlib/flag_flap.mp3");
    install("sound/sfxlib/flag_flap2.mp3");
    std::vector<Ksound*> others{&Ksound::Flag_Flap2};
    Ksound::Flag_Flap.playConcurrentLoop(others);
    // The caller's list is changed in place: it held only the second flap and now starts with the
    // row the call was made on.
    EXPECT_EQ(others, (std::vector<Ksound*>{&Ksound::Flag_Flap, &Ksound::Flag_Flap2}));
    EXPECT_TRUE(Ksound::Flag_Flap.fPlaying());
    // An alternating loop counts as an ambient sound, so stopping the scene's sounds reaches it
    // too.
    EXPECT_FALSE(Ksound::fNoAmbient());
    std::vector<Ksound*> none;
    EXPECT_THROW(KsoundMixed::SheepMixed.playConcurrentLoop(none), std::logic_error);
}

}  // namespace
}  // namespace assettest

namespace assettest {
namespace {

TEST_F(Sounds, ParticleEffectsLoopAndFadeTheirSoundsThroughTheTable) {
    install("sound/sfxlib/fireplace.mp3");
    Ksound::connectParticles();
    Kparticle::Fire.playSound();
    EXPECT_TRUE(Ksound::Fireplace.fPlaying());
    EXPECT_EQ(Ksound::rgksoundAmbient(), std::vector<Ksound*>{&Ksound::Fireplace});
    // The asteroid's sound belongs to a table other than Ksound, so this call must pass without an
    // error and leave the fireplace alone.
    Kparticle::Meteor.playSound();  // another table's row
    Kparticle::Fire.stopSound();
    EXPECT_FALSE(Ksound::Fireplace.fPlaying());
    // The hooks are shared by the process; clearing them keeps effects in later tests from playing
    // real sounds.
    Kparticle::setSoundHooks({});
}

}  // namespace
}  // namespace assettest
