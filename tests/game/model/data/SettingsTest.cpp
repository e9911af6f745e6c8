/*
 * Checks how the settings are saved and loaded: the order of the keys, what missing keys mean,
 * which music starts and what happens on a wrong type. The sound system is replaced by hooks that
 * know one track and write down what is played. Music starts through a delay, so the fixture also
 * resets the timers, and the tests advance time by hand.
 */
#include <gtest/gtest.h>

#include "data/Kfont.h"
#include "data/Settings.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        DelayedSeconds::resetForTests();
        Settings::resetForTests();
        // Only track2.mp3 counts as a known track, and track1.mp3 is the default. The play hook
        // captures the fixture, so it must not be called once the test object is gone.
        SettingsSoundHooks hooks;
        hooks.fMusicTrack = [](const std::string& name) { return name == "track2.mp3"; };
        hooks.filenameMusicDefault = [] { return std::string("track1.mp3"); };
        hooks.playMusic = [this](const std::string& name) { played.push_back(name); };
        Settings::setSoundHooks(hooks);
    }
    void TearDown() override {
        Settings::resetForTests();
        DelayedSeconds::resetForTests();
        TimerGlobalSeconds::resetForTests();
    }
    std::vector<std::string> played;
};

TEST_F(SettingsTest, SectionKeysInOrder) {
    const SaveObject section = Settings::inst().getObjectSave();
    std::vector<std::string> keys;
    for (const auto& item : section.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"fNotifyCoin", "fNotifyStamina", "fNotifyShips", "fNotifyGift",
                                              "fMuteMusic", "fMuteSound", "fAutoClicker", "fSubscribeEmail",
                                              "fNotifyFlash", "fOldNumbers", "stMusic"}));
}

// Coin, stamina, gift and ship notifications read as off when their keys are missing, although a
// fresh Settings has fNotifyCoin on. fNotifyFlash and the number style keep what they had.
TEST_F(SettingsTest, MissingKeysTurnNotificationsOffAndKeepTheRest) {
    Settings& settings = Settings::inst();
    settings.setOldNumbers(true);  // as the player section's loader leaves it
    const SaveObject section = {{"fMuteSound", true}};
    settings.loadFromObject(&section);
    EXPECT_FALSE(settings.fNotifyCoin);
    EXPECT_FALSE(settings.fNotifyStamina);
    EXPECT_FALSE(settings.fNotifyGift);
    EXPECT_FALSE(settings.fNotifyShips);
    EXPECT_TRUE(settings.fNotifyFlash);
    EXPECT_TRUE(settings.fMuteSound);
    EXPECT_TRUE(Kfont::style.fOldNumbers) << "a section without fOldNumbers keeps the old style";
    EXPECT_TRUE(settings.fLoaded);
}

TEST_F(SettingsTest, MusicStartsASecondLaterWithAKnownTrackOrTheDefault) {
    for (const auto& [section, expected] : std::vector<std::pair<SaveObject, std::string>>{
             {{{"stMusic", "track2.mp3"}}, "track2.mp3"},
             {{{"stMusic", "../../etc/passwd"}}, "track1.mp3"},
             {SaveObject::object(), "track1.mp3"}}) {
        played.clear();
        Settings::inst().loadFromObject(&section);
        // Loading only schedules the music. Nothing plays until the timer has advanced a second.
        EXPECT_TRUE(played.empty());
        TimerGlobalSeconds::advanceTime(1);
        EXPECT_EQ(played, std::vector<std::string>{expected});
        EXPECT_EQ(Settings::inst().ksoundMusic, expected);
        // The name in the section is written back as it was loaded, even when it is unknown and
        // the default plays in its place. ksoundMusic holds the track that plays.
        EXPECT_EQ(Settings::inst().getObjectSave().at("stMusic"), section.value("stMusic", std::string("track1.mp3")));
    }
}

TEST_F(SettingsTest, AWrongTypeChangesNothing) {
    // The first key is valid and would turn coin notifications off. That it stays on shows that
    // the types are checked before anything is assigned, so a refused section is not half loaded.
    const SaveObject section = {{"fNotifyCoin", false}, {"fOldNumbers", "yes"}};
    EXPECT_THROW(Settings::inst().loadFromObject(&section), std::invalid_argument);
    EXPECT_TRUE(Settings::inst().fNotifyCoin);
    EXPECT_FALSE(Settings::inst().fLoaded);
}

}  // namespace
