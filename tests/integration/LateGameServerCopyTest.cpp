// A late game's save kept by the real game server for an account holder and loaded back from the
// server's copy on another login.
#include "ClientHarness.h"

#include "data/Account.h"
#include "data/building/Kbuildable.h"
#include "data/Kgame.h"
#include "helpers/TimeHelper.h"
#include "support/LateGameCity.h"

namespace clienttest {
namespace {

// The fixture's FloxH links stand in for the game on both sides of the account: they supply no
// save of their own, and a save arriving from the server is merely kept in loaded. The test body
// therefore decides when the game state is cleared and when the copy is applied.
class LateGameServerCopyTest : public ClientTest {
protected:
    // Empty until the load link runs, which lets the test wait on it for the server's copy.
    std::optional<SaveObject> loaded;

    void SetUp() override {
        ClientTest::SetUp();
        FloxLinks links;
        links.getObjectSave = [] { return std::optional<SaveObject>(); };
        links.load = [this](const SaveObject& save) { loaded = save; };
        links.dtickPlayed = [] { return Player::inst().dtickPlayed; };
        links.dtickTotal = [] { return Player::inst().dtickTotal(); };
        FloxH::setLinks(links);
        Kgame::initStatic();
    }
    // The city and the build phase are static state that would outlive this test, so they are put
    // back before the base fixture shuts down.
    void TearDown() override {
        late_game::tearDownCity();
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        ClientTest::TearDown();
    }
};

TEST_F(LateGameServerCopyTest, TheServersCopyOfALateGameLoadsBackSectionBySection) {
    // The altars are collected and saved on the day they load on.
    TimeHelper::setDateServer(20000 * 86'400'000.0 + 43'200'000.0);
    late_game::setUpCity(1e12);
    Player::inst().dtickPlayed = 86'400'000;
    Player::inst().fLoggedIn = true;
    // Taken before any account exists and never changed afterwards, so it still serves as the
    // expected value once the live game has been cleared.
    const SaveObject save{{"Player", Player::inst().getObjectSave()}, {"BuildPhase", Kbuildable::save()}};

    const std::string email = freshEmail("lategame");
    std::optional<std::string> registered;
    FloxH::submitEmailRegister(email, "pw", [&](const std::string& e) { registered = e; });
    ASSERT_TRUE(pumpUntil([&] { return registered.has_value(); }));
    dialogs->answer(1);
    std::optional<bool> sent;
    FloxH::setSave(save, [&](bool fSuccess) { sent = fSuccess; });
    ASSERT_TRUE(pumpUntil([&] { return sent.has_value(); }));
    ASSERT_TRUE(*sent);

    FloxH::logout();
    std::optional<std::string> loggedIn;
    FloxH::loginWithPassword(email, "pw", [&](const std::string& e) { loggedIn = e; });
    // The login answer and the load link are separate callbacks, so both are awaited before loaded
    // is dereferenced.
    ASSERT_TRUE(pumpUntil([&] { return loggedIn.has_value() && loaded.has_value(); }));
    EXPECT_EQ(*loaded, save) << "the server keeps the save as it was sent";

    // A restart on the other device: nothing of the city is left but the server's copy.
    late_game::city().clear();
    Player::inst().rgbuilding.clear();
    Player::inst().clear();
    Kbuildable::resetBuildPhase(true);
    const SaveObject& player = loaded->at("Player");
    // An empty string means the section was accepted; the ASSERT stops the test before a rejected
    // section is loaded.
    ASSERT_EQ(Player::checkObject(player), "");
    Player::inst().loadFromObject(player);
    ASSERT_EQ(Kbuildable::checkSection(loaded->at("BuildPhase")), "");
    Kbuildable::load(loaded->at("BuildPhase"));
    const nlohmann::json before = late_game::comparable(save.at("Player"));
    const nlohmann::json after = late_game::comparable(Player::inst().getObjectSave());
    // On a mismatch the message is a JSON patch leading from before to after, cut to 3000
    // characters to keep a large city's output readable.
    EXPECT_EQ(after, before) << nlohmann::json::diff(before, after).dump().substr(0, 3000);
    EXPECT_EQ(Kbuildable::save(), save.at("BuildPhase"));
    EXPECT_EQ(Workable::getCWorkerTotal(), static_cast<std::size_t>(late_game::kWorkers));
}

}  // namespace
}  // namespace clienttest
