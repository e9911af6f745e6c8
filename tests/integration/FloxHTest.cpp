/*
 * Tests the client that keeps the player's account and save on the server: registering, logging in
 * and out, uploading, and fetching the copy back. Some tests run against the local test server,
 * with faults set per script; others use a recording server that shows what was sent and gives
 * replies made up by the test. The rest of the game is replaced by links that note their calls in
 * order, so a test can check the sequence as well as the result. Account, FloxH and the edition
 * are static state, so the tests set the identity they need before they act.
 */
#include "ClientHarness.h"

#include "data/Account.h"
#include "data/Kgame.h"
#include "data/leaderboard/Kleaderboard.h"
#include "helpers/App42H.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/SaveHooks.h"
#include "special/Kspecialevent.h"

#include <algorithm>

using nlohmann::json;

namespace clienttest {
namespace {

// Stands in for the parts of the game that the client calls. A test sets stored to decide which
// local save exists, and reads hooks to see what was called and in which order.
class FloxHTest : public ClientTest {
protected:
    // The local save as the client sees it. It is read at the time of each call, so a test may
    // change or empty it between two steps; nullopt means that there is no local save.
    std::optional<SaveObject> stored;
    std::vector<std::string> hooks;
    // Kept as a member, so that a test can add further links and hand the whole set over again.
    FloxLinks links;

    void SetUp() override {
        ClientTest::SetUp();
        links.getObjectSave = [this] { return stored; };
        links.save = [this] { hooks.push_back("save"); };
        links.saveServer = [this] { hooks.push_back("saveServer"); };
        links.setPlayerLoggedIn = [this] { hooks.push_back("loggedIn"); };
        links.load = [this](const SaveObject& save) {
            // While a save object loads, the base edition is in effect and no event runs.
            EXPECT_EQ(Kgame::kgameCurrent(), &Kgame::Vornhall);
            EXPECT_EQ(Kspecialevent::current, nullptr);
            hooks.push_back("load " + save.dump());
        };
        links.addSaveLock = [this](const std::string& lock) { hooks.push_back("lock " + lock); };
        links.removeSaveLock = [this](const std::string& lock) { hooks.push_back("unlock " + lock); };
        links.grantCorruptSaveApology = [this] { hooks.push_back("apology"); };
        links.clearPlayedTimes = [this] { hooks.push_back("clearPlayed"); };
        // Played and total time differ on purpose, so a request shows which of the two was sent: a
        // registration without a stored save sends 1000.
        links.dtickPlayed = [] { return 1000.0; };
        links.dtickTotal = [] { return 1500.5; };
        FloxH::setLinks(links);
    }

    // The edition's number as the requests carry it. The editions are set up first if no test has
    // done so yet, as there would be no current one to ask.
    static std::string kgame() {
        if (!Kgame::kgameCurrentStatic()) Kgame::initStatic();
        return std::to_string(Kgame::kgameCurrentStatic()->idSteam());
    }
};

// What each script sends, read on the wire by a server that records every field.
TEST_F(FloxHTest, EnvelopeAddsEditionAndSecretToEveryScriptWithFields) {
    RecordingServer recorder;
    pointAt(recorder.base());
    recorder.reply("/get_save.php", R"({"Player":{"dtickPlayed":5}})");
    recorder.reply("/registerEmail.php", "p9");
    recorder.reply("/login.php", R"({"email":"a@b.c","playerid":"p1"})");
    // The fetch and the upload need an account; for a guest, nothing would be sent.
    Account::init("a@b.c", std::nullopt, "p1");
    int cDone = 0;
    // Takes any arguments, so that one counter fits callbacks of different signatures.
    auto count = [&](auto&&...) { ++cDone; };

    FloxH::refreshPlayer(count);
    FloxH::setSave(json{{"Player", {{"dtickPlayed", 5}}}}, count);
    FloxH::fNeedsPassword("a@b.c", count);
    FloxH::loginWithPassword("a@b.c", "secret pw", count);
    // Four calls make five requests, because the login fetches the account's save after its own
    // reply. Only then is the account cleared, as registering is refused to an account holder.
    ASSERT_TRUE(pumpUntil([&] { return recorder.requests().size() == 5; }));
    Account::init(std::nullopt, std::nullopt, std::nullopt);
    FloxH::submitEmailRegister("New@B.c", "pw2", count);
    ASSERT_TRUE(pumpUntil([&] { return recorder.requests().size() == 6; }));

    struct Expected {
        const char* path;
        const char* method;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    const std::vector<Expected> expected{
        {"/get_save.php", "POST", {{"playerid", "p1"}}},
        {"/set_save4.php", "POST", {{"playerid", "p1"}, {"email", "a@b.c"}, {"dtickPlayed", "5"}, {"save", R"({"Player":{"dtickPlayed":5}})"}}},
        {"/needPassword.php", "POST", {{"email", "a@b.c"}}},
        {"/login.php", "POST", {{"email", "a@b.c"}, {"password", "secret pw"}}},
        // The login goes on to fetch the account's copy.
        {"/get_save.php", "POST", {{"playerid", "p1"}}},
        {"/registerEmail.php", "POST", {{"email", "new@b.c"}, {"password", "pw2"}, {"save", "null"}, {"dtickPlayed", "1000"}}},
    };
    // Requests in flight together may arrive in any order.
    auto seen = recorder.requests();
    for (const auto& want : expected) {
        SCOPED_TRACE(want.path);
        const auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& r) { return r.path == want.path; });
        ASSERT_NE(it, seen.end());
        EXPECT_EQ(it->method, want.method);
        // A POST keeps the secret, passwords and saves out of the address.
        EXPECT_EQ(it->fQuery, it->method == "GET");
        auto fields = want.fields;
        fields.emplace_back("kgame", kgame());
        fields.emplace_back("secret", kSecret);
        // The equal count, together with the check of each name, means that no unexpected field
        // was sent.
        EXPECT_EQ(it->fields.size(), fields.size());
        for (const auto& [name, value] : fields) EXPECT_EQ(it->field(name), value) << name;
        // Takes the matched request out, so that the second get_save entry must find a request of
        // its own.
        seen.erase(it);
    }
    EXPECT_TRUE(pumpUntil([&] { return cDone >= 5; }));
}

TEST_F(FloxHTest, ADebugGameWritesNoSaveAndNoScoreToTheServer) {
    RecordingServer recorder;
    pointAt(recorder.base());
    recorder.reply("/registerEmail.php", "p9");
    stored = json{{"Player", {{"dtickPlayed", 5}}}};
    DebugMode::fEnabled = true;
    // Switches the debug mode off when the test ends in any way, also when an ASSERT returns
    // early, so that later tests can save again.
    struct DebugOff {
        ~DebugOff() { DebugMode::fEnabled = false; }
    } debugOff;

    Account::init("a@b.c", std::nullopt, "p1");
    std::optional<bool> fSaved;
    // The callback must come before setSave returns, since nothing is pumped before the check.
    FloxH::setSave(*stored, [&](bool f) { fSaved = f; });
    EXPECT_EQ(fSaved, false) << "nothing reached the server";
    Kleaderboard board("Gold", "Gold", 1000, {});
    board.setValue(10, 0);
    bool fScoreDone = false;
    App42H::createScoreMain(board, [&] { fScoreDone = true; }, "Ann");
    // The score's callback comes at once as well, so a caller waiting for it is not held up by the
    // debug mode.
    EXPECT_TRUE(fScoreDone);
    // Registering still makes the account, without the debug game's progress.
    Account::init(std::nullopt, std::nullopt, std::nullopt);
    FloxH::submitEmailRegister("new@b.c", "pw", [](const std::string&) {});
    ASSERT_TRUE(pumpUntil([&] { return !recorder.requests().empty(); }));
    // Gives stray requests time to arrive. Without this wait a save or a score sent late would go
    // unnoticed, and the count of one below would prove little.
    pumpFor(std::chrono::milliseconds(100));

    const auto seen = recorder.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/registerEmail.php");
    // The save is null although a stored one exists, so the debug game's progress stays out of the
    // new account.
    EXPECT_EQ(seen[0].field("save"), "null");
}

TEST_F(FloxHTest, GuestStoreSendsNothing) {
    RecordingServer recorder;
    pointAt(recorder.base());
    std::optional<bool> result;
    FloxH::setSave(json::object(), [&](bool f) { result = f; });
    EXPECT_EQ(result, false);
    EXPECT_EQ(openTexts(), std::vector<std::string>{"Error: Trying to set server save on a guest account"});
    // Looks for an open request straight after the call; the wait below then confirms from the
    // server's side that none arrived.
    EXPECT_EQ(plat::HttpClient::openRequestCount(), 0u) << "a request would be open from the moment it is made";
    pumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(recorder.requests().empty());
}

TEST_F(FloxHTest, RegisterLogOutAndLogInAgainWithTheServerCopy) {
    stored = SaveObject{{"Player", {{"dtickPlayed", 1000}}}, {"General", {{"x", 1}}}};
    const std::string email = freshEmail("reg");
    std::string upper = email;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::optional<std::string> registered;
    // The leading space and the capitals must be removed by the client, as the reply and the
    // account both have to show the plain address.
    FloxH::submitEmailRegister(" " + upper, "pw", [&](const std::string& e) { registered = e; });
    ASSERT_TRUE(pumpUntil([&] { return registered.has_value(); }));
    EXPECT_EQ(*registered, email);
    EXPECT_EQ(Account::email, email);
    ASSERT_TRUE(Account::playerid);
    EXPECT_FALSE(Account::fGuest());
    // The player is marked as logged in before the save is uploaded, so the upload already belongs
    // to the new account.
    EXPECT_EQ(hooks, (std::vector<std::string>{"loggedIn", "saveServer"}));
    EXPECT_EQ(openTexts(), std::vector<std::string>{
                               "Your Email has been registered!  You can now play your game from multiple devices"});
    dialogs->answer(1);
    const std::string playerid = *Account::playerid;

    // Registering an account holder again is refused before anything is sent.
    EXPECT_THROW(FloxH::submitEmailRegister(email, "pw", {}), std::logic_error);
    // The refused call has also cleared the account, so the identity is put back by hand before
    // the logout is tested.
    EXPECT_TRUE(Account::fGuest());
    Account::init(email, std::nullopt, playerid);

    hooks.clear();
    FloxH::logout();
    EXPECT_TRUE(Account::fGuest());
    EXPECT_FALSE(Account::playerid);
    EXPECT_FALSE(FloxH::jsonSaveBit);
    // The played times are cleared before the local save is written, so the guest's save doesn't
    // carry on the account's play time.
    EXPECT_EQ(hooks, (std::vector<std::string>{"clearPlayed", "save"}));

    hooks.clear();
    // With no local save left, whatever the login loads must have come from the server.
    stored.reset();
    Kgame::initStatic();
    // Noted before the login, because the edition is switched while the save loads and must be the
    // same again afterwards.
    Kgame* edition = Kgame::kgameCurrent();
    std::optional<std::string> loggedIn;
    FloxH::loginWithPassword(email, "pw", [&](const std::string& e) { loggedIn = e; });
    ASSERT_TRUE(pumpUntil([&] { return loggedIn.has_value(); }));
    EXPECT_EQ(*loggedIn, email);
    EXPECT_EQ(Account::playerid, playerid);
    EXPECT_EQ(Kgame::kgameCurrent(), edition);
    // The lock is held from before the player is logged in until the save is loaded. The local
    // save is written after the unlock, when it already holds the loaded state.
    EXPECT_EQ(hooks, (std::vector<std::string>{"lock loading", "loggedIn",
                                               R"(load {"Player":{"dtickPlayed":1000},"General":{"x":1}})",
                                               "unlock loading", "save"}));
    EXPECT_EQ(FloxH::getValuePlayed(), 1000);
    EXPECT_EQ(openTexts(), std::vector<std::string>{"Your saved game has been loaded."});
}

TEST_F(FloxHTest, LoginAndRegistrationRefusalsTellThePlayer) {
    const std::string email = freshEmail("refuse");
    std::optional<std::string> registered;
    FloxH::submitEmailRegister(email, "right", [&](const std::string& e) { registered = e; });
    ASSERT_TRUE(pumpUntil([&] { return registered.has_value(); }));
    // The registration opened a dialog of its own; it is cleared so that the loop sees just the
    // refusals.
    dialogs->open.clear();
    // Back to a guest, as the third case registers and an account holder would be turned away
    // before anything is sent.
    Account::init(std::nullopt, std::nullopt, std::nullopt);

    struct Case {
        std::function<void()> run;
        std::string text;
    };
    int cCallback = 0;
    std::optional<bool> fNeeds;
    const std::vector<Case> cases{
        {[&] { FloxH::loginWithPassword(email, "wrong", [&](auto&) { ++cCallback; }); }, "Incorrect password"},
        {[&] { FloxH::loginWithPassword(freshEmail("nobody"), "pw", [&](auto&) { ++cCallback; }); },
         "Could not find a user with that email"},
        {[&] { FloxH::submitEmailRegister(email, "pw", [&](auto&) { ++cCallback; }); }, "Email already exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case is told by a dialog alone. The callback must stay silent, so waiting for it
        // would only run into the timeout.
        c.run();
        ASSERT_TRUE(pumpUntil([&] { return !dialogs->open.empty(); }));
        EXPECT_EQ(openTexts(), std::vector<std::string>{c.text});
        // Left open, this dialog would end the next case's wait at once and be taken for its
        // answer.
        dialogs->open.clear();
    }
    const std::string unknown = freshEmail("unknown");
    FloxH::fNeedsPassword(unknown, [&](bool f) { fNeeds = f; });
    ASSERT_TRUE(pumpUntil([&] { return fNeeds.has_value(); }));
    EXPECT_FALSE(*fNeeds);
    EXPECT_EQ(openTexts(), std::vector<std::string>{"No email found: " + unknown});
    // None of the three refusals called back, so a caller can take a callback as success.
    EXPECT_EQ(cCallback, 0);
    EXPECT_TRUE(Account::fGuest());
}

// Replies that would set an identity no server hands out: each is refused as a bad reply and
// the player stays who they were.
struct OversizedIdentity {
    const char* name;
    const char* script;
    std::string reply;
    // Prints the name alone; otherwise a failure could put the whole reply, up to a megabyte, into
    // the log.
    friend void PrintTo(const OversizedIdentity& c, std::ostream* os) { *os << c.name; }
};

class OversizedIdentityReply : public FloxHTest, public ::testing::WithParamInterface<OversizedIdentity> {};

TEST_P(OversizedIdentityReply, IsRefusedAndTheAccountKept) {
    RecordingServer recorder;
    pointAt(recorder.base());
    const std::string script = GetParam().script;
    recorder.reply("/" + script + ".php", GetParam().reply);
    bool fCalledBack = false;
    std::optional<bool> fetched;
    // The three ways in have different callbacks. Logging in with a key reports success or
    // failure, while the other two call back with an address and only on success.
    if (script == "loginWithKey") FloxH::loginWithKey("key1", [&](bool f) { fetched = f; });
    else if (script == "login") FloxH::loginWithPassword("a@b.c", "pw", [&](auto&) { fCalledBack = true; });
    else FloxH::submitEmailRegister("a@b.c", "pw", [&](auto&) { fCalledBack = true; });
    // The dialog is the one sign that all three scripts share, as two of them never call back
    // here.
    ASSERT_TRUE(pumpUntil([&] { return !dialogs->open.empty(); }));
    // Leaves time for a wrong follow-up, such as fetching the save of the refused player, to reach
    // the server before the requests are counted.
    pumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(openTexts(), std::vector<std::string>{"Error Sending Request...bad reply " + script});
    if (script == "loginWithKey") EXPECT_EQ(fetched, false);
    EXPECT_FALSE(fCalledBack);
    EXPECT_TRUE(Account::fGuest());
    EXPECT_EQ(Account::playerid, std::nullopt);
    EXPECT_EQ(recorder.requests().size(), 1u) << "nothing is fetched for a refused identity";
}

// A million digits, so the value has ordinary characters and its length is what stands out.
const std::string kMegabyte(1'000'000, '7');
// Covers ids that are huge, empty, broken over two lines or 257 characters long, an address of 250
// + 5 = 255 characters, and a huge platform id beside a good player id. One bad member is thus
// enough to refuse the whole reply. The registration's reply is the bare id and not JSON.
INSTANTIATE_TEST_SUITE_P(
    Replies, OversizedIdentityReply,
    ::testing::Values(
        OversizedIdentity{"KeyLoginId", "loginWithKey", json{{"playerid", kMegabyte}}.dump()},
        OversizedIdentity{"KeyLoginEmptyId", "loginWithKey", json{{"playerid", ""}}.dump()},
        OversizedIdentity{"KeyLoginIdWithLineBreak", "loginWithKey", json{{"playerid", "p1\nsecret"}}.dump()},
        OversizedIdentity{"LoginId", "login", json{{"playerid", std::string(257, 'p')}, {"email", "a@b.c"}}.dump()},
        OversizedIdentity{"LoginEmail", "login",
                          json{{"playerid", "p1"}, {"email", std::string(250, 'e') + "@b.cd"}}.dump()},
        OversizedIdentity{"LoginPlatformId", "login", json{{"playerid", "p1"}, {"platformid", kMegabyte}}.dump()},
        OversizedIdentity{"RegisteredId", "registerEmail", kMegabyte}),
    [](const auto& param) { return std::string(param.param.name); });

// One reply to an upload: the fault set on the server, the result the callback must give, and the
// dialogs expected in their order. The name serves as the test's name, as above.
struct StoreCase {
    const char* name;
    plat::FormFields fault;
    bool fResult;
    std::vector<std::string> texts;
    friend void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }
};

class StoreTest : public FloxHTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreTest, ServerRepliesDecideTheResult) {
    // The fault is set before the upload, so the script's answer is already decided when the
    // request arrives.
    fault("set_save4", GetParam().fault);
    Account::init("who@example.com", std::nullopt, "p7");
    std::optional<bool> result;
    FloxH::setSave(json{{"Player", json::object()}}, [&](bool f) { result = f; });
    ASSERT_TRUE(pumpUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, GetParam().fResult);
    EXPECT_EQ(openTexts(), GetParam().texts);
    // The copy in memory stands for what the server holds, so it is set when the upload succeeded
    // and stays empty otherwise.
    EXPECT_EQ(FloxH::jsonSaveBit.has_value(), GetParam().fResult);
}

// The server's answer is repeated inside the message, so the not-a-json case has a text of its own
// that differs just there.
const std::string kErrorText = "There was an error saving to server: error none who@example.com";
// The not-a-json answer opens two dialogs, the special one before the general one; the parse and
// older answers replace the general text with their own. A status 500 and a timeout never reach
// these checks and are told as failed requests that name the script.
INSTANTIATE_TEST_SUITE_P(
    Replies, StoreTest,
    ::testing::Values(
        StoreCase{"Error", {{"body", "error"}}, false, {kErrorText}},
        StoreCase{"NotAJson",
                  {{"body", "error: Not a json"}},
                  false,
                  {std::string("Server save error, not a JSON object. Contact the developer at ") + kSupport,
                   "There was an error saving to server: error: Not a json none who@example.com"}},
        StoreCase{"Parse",
                  {{"body", "error parse"}},
                  false,
                  {std::string("There was an issue saving your save file.  Please contact the developer at ") + kSupport}},
        StoreCase{"Older",
                  {{"body", "error: older save"}},
                  false,
                  {"The server kept a save played longer than this one. Restart the game to play it."}},
        StoreCase{"Ok", {{"body", "ok"}}, true, {}},
        StoreCase{"ServerDown", {{"status", "500"}}, false, {"Error Sending Request...500 set_save4"}},
        StoreCase{"Hung", {{"hang", "3"}}, false, {"Error Sending Request...timeout set_save4"}}),
    [](const auto& param) { return std::string(param.param.name); });

// Fetches of the server copy, with the replies a server can give.
TEST_F(FloxHTest, EmptyServerCopyUploadsTheStoredSave) {
    RecordingServer recorder;
    pointAt(recorder.base());
    // An empty body means that the account has no save on the server yet; it is not an error.
    recorder.reply("/get_save.php", "");
    // Hours of play, before the player is loaded from it.
    stored = SaveObject{{"Player", {{"dtickPlayed", 9'000'000}, {"dtickWaited", 500}}}};
    Account::init("e@x.y", std::nullopt, "p2");
    std::optional<bool> fetched;
    FloxH::refreshPlayer([&](bool f) { fetched = f; });
    ASSERT_TRUE(pumpUntil([&] { return fetched.has_value(); }));
    EXPECT_TRUE(*fetched);
    const auto seen = recorder.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].path, "/set_save4.php");
    EXPECT_EQ(seen[1].field("save"), stored->dump());
    // The time sent is 9,000,000 played plus 500 waited, taken from the stored save itself. The
    // links would have given 1000, as the player has not been loaded from that save yet.
    EXPECT_EQ(seen[1].field("dtickPlayed"), "9000500");
    // After the upload the copy in memory equals the stored save, so the game goes on from it
    // without a second fetch.
    EXPECT_EQ(FloxH::jsonSaveBit, stored);
    EXPECT_FALSE(FloxH::fNewAccount);
}

TEST_F(FloxHTest, EmptyServerCopyWithoutStoredSaveMarksANewAccount) {
    RecordingServer recorder;
    pointAt(recorder.base());
    recorder.reply("/get_save.php", "");
    Account::init("e@x.y", std::nullopt, "p2");
    std::optional<bool> fetched;
    FloxH::refreshPlayer([&](bool f) { fetched = f; });
    ASSERT_TRUE(pumpUntil([&] { return fetched.has_value(); }));
    // Having no save anywhere still counts as a fetch that worked; the new-account mark tells it
    // apart.
    EXPECT_TRUE(*fetched);
    EXPECT_TRUE(FloxH::fNewAccount);
    EXPECT_EQ(recorder.requests().size(), 1u);
    // There is no server copy to give, so asking for it throws instead of returning an empty save
    // that could be loaded by mistake.
    EXPECT_THROW(FloxH::getSaveServer(), std::runtime_error);
}

// Server copies no save can be read from: a page instead of JSON, and a save with a member nested
// so deep that building its tree would end the game at every start.
struct UnreadableCopy {
    const char* name;
    std::string reply;
    friend void PrintTo(const UnreadableCopy& c, std::ostream* os) { *os << c.name; }
};

class UnreadableServerCopy : public FloxHTest, public ::testing::WithParamInterface<UnreadableCopy> {};

// The unreadable copy is replaced in memory by the stored save without telling the player. The
// next upload carries forcesave so that the server takes it, and the one after must not, or every
// later save would be forced too.
TEST_P(UnreadableServerCopy, IsReplacedByTheStoredSaveAndForcedOnce) {
    RecordingServer recorder;
    pointAt(recorder.base());
    recorder.reply("/get_save.php", GetParam().reply);
    stored = SaveObject{{"Player", {{"dtickPlayed", 4}}}};
    Account::init("e@x.y", std::nullopt, "p3");
    std::optional<bool> fetched;
    FloxH::refreshPlayer([&](bool f) { fetched = f; });
    ASSERT_TRUE(pumpUntil([&] { return fetched.has_value(); }));
    EXPECT_TRUE(*fetched);
    EXPECT_EQ(FloxH::jsonSaveBit, stored);
    EXPECT_TRUE(dialogs->open.empty());

    int cStored = 0;
    FloxH::setSave(*stored, [&](bool) { ++cStored; });
    // The first upload must have been answered before the second starts, as the test tells them
    // apart by their place in the list.
    ASSERT_TRUE(pumpUntil([&] { return cStored == 1; }));
    FloxH::setSave(*stored, [&](bool) { ++cStored; });
    ASSERT_TRUE(pumpUntil([&] { return cStored == 2; }));
    const auto seen = recorder.requests();
    // The fetch comes first, then the two uploads; the fetch itself did not upload anything.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].field("forcesave"), "true");
    EXPECT_FALSE(seen[2].fHas("forcesave"));
}

// The 70,000 brackets are all closed and the member is otherwise valid JSON, so this copy is
// refused for its depth and not for its syntax.
INSTANTIATE_TEST_SUITE_P(
    Replies, UnreadableServerCopy,
    ::testing::Values(UnreadableCopy{"Page", "<html>oops</html>"},
                      UnreadableCopy{"NestedTooDeep", R"({"Player":{"dtickPlayed":9},"deep":)" +
                                                          std::string(70'000, '[') + std::string(70'000, ']') + "}"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FloxHTest, UnreadableServerCopyWithoutStoredSaveStartsOverWithAnApology) {
    RecordingServer recorder;
    pointAt(recorder.base());
    // Valid JSON, but an array: a save has to be an object, so this counts as unreadable too.
    recorder.reply("/get_save.php", "[1,2,3]");
    Account::init("e@x.y", std::nullopt, "p4");
    std::optional<bool> fetched;
    FloxH::refreshPlayer([&](bool f) { fetched = f; });
    ASSERT_TRUE(pumpUntil([&] { return fetched.has_value(); }));
    // The fetch still reports success, as the game can go on with a fresh start.
    EXPECT_TRUE(*fetched);
    EXPECT_EQ(hooks, std::vector<std::string>{"apology"});
    ASSERT_EQ(dialogs->open.size(), 1u);
    EXPECT_EQ(openTexts()[0], std::string("Your save file has been corrupted for some reason, I'm working on why this "
                                          "happens. Contact me at ") + kSupport +
                                  " and I may be able to recover an older save and give you back any lost gems or "
                                  "purchases. I'm sorry about this, I'm not sure why it happens, but hopefully it will "
                                  "not happen in the newest update.  I've started you out with 200 gems...p4");
    // The mark stays set as long as the dialog is open and is cleared by the answer, not by the
    // callback.
    EXPECT_TRUE(FloxH::fErrorDialog);
    dialogs->answer(1);
    EXPECT_FALSE(FloxH::fErrorDialog);
}

// A fetch that cannot reach its copy still calls back, so start-up and the activation go on
// with the local save.
TEST_F(FloxHTest, FailedFetchCallsBackAndTheGameGoesOn) {
    const std::string email = freshEmail("fetch");
    std::optional<std::string> registered;
    // A real account is registered first, so that the fetches below would succeed without the
    // fault and each failure comes from the case itself.
    FloxH::submitEmailRegister(email, "pw", [&](const std::string& e) { registered = e; });
    ASSERT_TRUE(pumpUntil([&] { return registered.has_value(); }));
    dialogs->open.clear();

    struct Case {
        plat::FormFields fault;
        std::string text;
    };
    const std::vector<Case> cases{
        {{{"status", "500"}}, "Error Sending Request...500 get_save"},
        {{{"hang", "3"}}, "Error Sending Request...timeout get_save"},
        {{{"body", "No usr"}}, "Error: no user with id: " + *Account::playerid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Takes away the fault of the case before, so that just the present one is in effect.
        fault("get_save", {{"clear", "1"}});
        fault("get_save", c.fault);
        std::optional<bool> fetched;
        FloxH::refreshPlayer([&](bool f) { fetched = f; });
        ASSERT_TRUE(pumpUntil([&] { return fetched.has_value(); }));
        // A failed fetch reports false, but it does report; the dialog alone would leave the
        // caller waiting.
        EXPECT_FALSE(*fetched);
        EXPECT_EQ(openTexts(), std::vector<std::string>{c.text});
        dialogs->open.clear();
    }
}

TEST_F(FloxHTest, StartUpRestoresTheStoredAccountAndFetchesItsCopy) {
    const std::string email = freshEmail("init");
    std::optional<std::string> registered;
    stored = SaveObject{{"Player", {{"dtickPlayed", 77}}}};
    FloxH::submitEmailRegister(email, "pw", [&](const std::string& e) { registered = e; });
    ASSERT_TRUE(pumpUntil([&] { return registered.has_value(); }));
    const std::string playerid = *Account::playerid;
    // Forgets the client's state as a restart would. The registered account and its copy with 77
    // played stay on the server.
    FloxH::resetForTests();

    // The new local save holds the identity and no play time, so the 77 checked at the end can
    // only come from the fetched copy.
    stored = SaveObject{{"Account", {{"email", email}, {"playerid", playerid}}}};
    bool fEnsured = false;
    // Asked for before init, so the call has to be kept until then. It is answered as soon as init
    // has restored the account, without waiting for the server copy.
    FloxH::ensure([&] { fEnsured = true; });
    std::optional<bool> continued;
    FloxH::init([&](bool f) { continued = f; });
    EXPECT_TRUE(fEnsured);
    EXPECT_EQ(Account::email, email);
    ASSERT_TRUE(pumpUntil([&] { return continued.has_value(); }));
    EXPECT_TRUE(*continued);
    EXPECT_EQ(FloxH::getValuePlayed(), 77);
}

TEST_F(FloxHTest, StartUpOfAGuestGoesOnAtOnce) {
    // An id without an address doesn't make an account, so this stored save starts up as a guest.
    stored = SaveObject{{"Account", {{"playerid", "only-an-id"}}}};
    std::optional<bool> continued;
    FloxH::init([&](bool f) { continued = f; });
    // Checked without pumping: a guest has nothing to fetch, so init calls back before it returns.
    EXPECT_EQ(continued, true);
    EXPECT_TRUE(FloxH::fInit);
    EXPECT_TRUE(Account::fGuest());
    bool fEnsured = false;
    // After init there is nothing left to wait for, so a late caller is served at once.
    FloxH::ensure([&] { fEnsured = true; });
    EXPECT_TRUE(fEnsured);
}

// A login while the staged download runs waits for its end, and the base game's copy also waits
// for the achievement list; meanwhile the sound is off and level checks hold.
TEST_F(FloxHTest, LoginWaitsForTheDownloadAndTheAchievements) {
    const std::string email = freshEmail("wait");
    stored = SaveObject{{"Player", {{"dtickPlayed", 5}}}};
    std::optional<std::string> registered;
    FloxH::submitEmailRegister(email, "pw", [&](const std::string& e) { registered = e; });
    ASSERT_TRUE(pumpUntil([&] { return registered.has_value(); }));
    // Logs out so that the login starts from a guest, then clears the traces of the registration
    // and the logout.
    FloxH::logout();
    dialogs->open.clear();
    hooks.clear();

    bool fDownloading = true;
    std::function<void()> cheevoLoaded;
    // The pair is sound and music. The two values differ so that the test can tell restoring the
    // player's own choice from simply switching both on.
    std::pair<bool, bool> mute{false, true};
    links.fDownloading = [&] { return fDownloading; };
    // Keeps the continuation instead of running it, so the test decides when the achievement list
    // has arrived.
    links.ensureCheevo = [&](std::function<void()> then) { cheevoLoaded = std::move(then); };
    links.getMute = [&] { return mute; };
    links.setMute = [&](bool fMute, bool fMuteMusic) { mute = {fMute, fMuteMusic}; };
    links.addLevelCheckLock = [this](const std::string& lock) { hooks.push_back("level lock " + lock); };
    links.removeLevelCheckLock = [this](const std::string& lock) { hooks.push_back("level unlock " + lock); };
    links.clearEventSaves = [this] { hooks.push_back("clear events"); };
    // Handed over again, so that the client works with the links just added.
    FloxH::setLinks(links);
    bool fShowDownload = false;
    auto show = Dispatcher::listen(hub::showDownload, [&] { fShowDownload = true; });

    std::optional<std::string> loggedIn;
    FloxH::loginWithPassword(email, "pw", [&](const std::string& e) { loggedIn = e; });
    ASSERT_TRUE(pumpUntil([&] { return fShowDownload; }));
    // The server has accepted the login by now, but the caller isn't told until the download has
    // ended.
    EXPECT_FALSE(loggedIn);
    // The saves and the level checks are locked during the wait, and neither loggedIn nor load has
    // happened yet.
    EXPECT_EQ(hooks, (std::vector<std::string>{"lock loading", "clear events", "level lock flox"}));

    fDownloading = false;
    Dispatcher::dispatch(hub::downloadComplete);
    // The caller gets the address once the download is complete, while the save itself still waits
    // for the achievements.
    EXPECT_EQ(loggedIn, email);
    EXPECT_EQ(mute, (std::pair<bool, bool>{true, true}));
    EXPECT_EQ(hooks.back(), "level unlock flox");
    // Makes sure that the client has asked for the list, as calling an empty function would throw.
    ASSERT_TRUE(cheevoLoaded);

    cheevoLoaded();
    EXPECT_EQ(mute, (std::pair<bool, bool>{false, true}));
    // Compares just the last four calls, as those of the waiting phase were checked above. The
    // save is loaded before the lock on the saves is taken away.
    EXPECT_EQ(std::vector<std::string>(hooks.end() - 4, hooks.end()),
              (std::vector<std::string>{"loggedIn", R"(load {"Player":{"dtickPlayed":5}})", "unlock loading", "save"}));
}

// What the save container asks of the account and the server goes to this client.
TEST_F(FloxHTest, SaveContainerHooksAnswerFromTheAccount) {
    SaveHooks saveHooks;
    FloxLinks saveLinks;
    // Fills both sides: the save container's questions to the account, and the client's links back
    // to the container.
    FloxH::connectSaves(saveHooks, saveLinks);
    EXPECT_TRUE(saveHooks.fGuest());
    Account::init("me@x.y", std::nullopt, "p8");
    EXPECT_FALSE(saveHooks.fGuest());
    EXPECT_EQ(saveHooks.emailPlayer(), "me@x.y");
    FloxH::fNewAccount = true;
    // Taking the mark also clears it, so a new account is dealt with once; the second call finds
    // nothing.
    EXPECT_TRUE(saveHooks.takeNewAccount());
    EXPECT_FALSE(saveHooks.takeNewAccount());
    EXPECT_FALSE(saveHooks.serverCopy());
    FloxH::jsonSaveBit = SaveObject{{"Player", SaveObject::object()}};
    EXPECT_EQ(saveHooks.serverCopy(), FloxH::jsonSaveBit);
    saveHooks.logout();
    EXPECT_TRUE(Account::fGuest());
    std::optional<bool> result;
    saveHooks.setSave(SaveObject::object(), [&](bool f) { result = f; });
    // After the logout the upload is turned down at once, which shows that the hook goes through
    // the client's own guest check.
    EXPECT_EQ(result, false);
    EXPECT_TRUE(saveLinks.load && saveLinks.getObjectSave && saveLinks.addSaveLock);
}

}  // namespace
}  // namespace clienttest
