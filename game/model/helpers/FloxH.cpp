/*
 * Connects the game to its server scripts: it logs accounts in, fetches and uploads their saves
 * and asks for the server's time. Requests pass through sendRequest and replyHandler, which split
 * complete replies with status 200 from failures; askDateAhead alone sends by itself and keeps the
 * raw reply. The paths share the static Account and jsonSaveBit, the save taken to be the server's
 * copy: fetch fills it, an accepted setSave replaces it and logout drops it. setHttp and setLinks
 * come first, then init, which also releases the work queued by ensure.
 */
#include "helpers/FloxH.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <list>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "app/AppConfig.h"
#include "data/Account.h"
#include "data/Kfont.h"
#include "data/Kgame.h"
#include "helpers/ClickHelper.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/GameMessage.h"
#include "helpers/JsonH.h"
#include "helpers/NumberText.h"
#include "helpers/PlatHelper.h"
#include "helpers/SaveHelper.h"
#include "helpers/SaveHooks.h"
#include "helpers/FloxLinks.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "special/Kspecialevent.h"

using nlohmann::json;

namespace {

// Not owned: the client has to outlive its use here, or be replaced through setHttp. While it is
// null, sendRequest reports a failure instead of sending.
plat::HttpClient* g_http = nullptr;
// Set by fetch when the server's copy is unreadable and used up by the next setSave that gets as
// far as building its request.
bool g_fForceSave = false;
// Work handed to ensure before init has run, kept in the order it came.
std::vector<std::function<void()>> g_rgEnsure;
// Keeps the listener of a login that waits for a download; without a handle that lives on, the
// listener would end at once.
plat::ScopedListener g_waitDownload;
FloxLinks g_links;

// A link may be unset, and calling an empty std::function throws, so each of these helpers checks
// first.
void callLink(const std::function<void()>& link) {
    if (link) link();
}

void callLink(const std::function<void(const std::string&)>& link, const std::string& st) {
    if (link) link(st);
}

double valueLink(const std::function<double()>& link) { return link ? link() : 0; }

// A number of a save's `Player` section, 0 when it has none.
double playerNumber(const SaveObject& save, const char* key) {
    const auto player = save.find("Player");
    if (player == save.end() || !player->is_object()) return 0;
    const auto value = player->find(key);
    return value != player->end() && value->is_number() ? value->get<double>() : 0;
}

// The server refuses a save played less than its copy, unless forced.
constexpr const char* kReplyOlder = "error: older save";

std::optional<SaveObject> storedSave() {
    const auto& get = FloxH::links().getObjectSave;
    return get ? get() : std::nullopt;
}

// A request's callback runs only while its handle lives, so the handles are kept until done.
std::list<plat::HttpRequest>& requests() {
    static std::list<plat::HttpRequest> list;
    return list;
}

void keep(plat::HttpRequest request) {
    auto& list = requests();
    // Finished handles are dropped only here, when the next request is added; the pending ones
    // must stay, or their callbacks would never run.
    list.remove_if([](const plat::HttpRequest& r) { return !r.pending(); });
    list.push_back(std::move(request));
}

// The short status replies of the scripts, with whatever line end a server adds.
std::string trimmed(const std::string& st) {
    const auto begin = st.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    // Both ends are inclusive, hence the + 1: in " ok\n" the text runs from 1 to 2, which gives a
    // length of 2.
    return st.substr(begin, st.find_last_not_of(" \t\r\n") - begin + 1);
}

std::string describe(const plat::HttpReply& reply) {
    // A status is shown only if the reply came without an error, such as "500"; a reply broken off
    // midway is named by its error even if a status had arrived.
    if (reply.status != 0 && reply.error.empty()) return std::to_string(reply.status);
    return reply.fTimedOut ? "timeout" : "no connection";
}

std::string scriptUrl(const std::string& script) { return AppConfig::current().gameServerUrl + script + ".php"; }

// On a complete reply with status 200 onReply gets its text; otherwise the player is told and
// onFailure runs.
std::function<void(const plat::HttpReply&)> replyHandler(const std::string& script, FloxH::ReplyCallback onReply,
                                                         std::function<void()> onFailure) {
    return [script, onReply = std::move(onReply), onFailure = std::move(onFailure)](const plat::HttpReply& reply) {
        // Status 200 alone is not enough, since a reply can carry an error as well; its text would
        // then be incomplete.
        if (reply.error.empty() && reply.status == 200) {
            if (onReply) onReply(reply.body);
            return;
        }
        showGameMessage("Error Sending Request..." + describe(reply) + " " + script);
        if (onFailure) onFailure();
    };
}

// The server's time asked for at the start, ahead of the step that needs it: the reply is kept
// until that step takes it, or handed to the step as it comes when the step is already waiting.
struct DateAhead {
    // True from askDateAhead until the reply is taken or the state is reset; getDateAskedAhead
    // makes an ordinary request when it is false.
    bool fAsked = false;
    std::optional<plat::HttpReply> reply;
    // Has a meaning only together with reply. The steady clock is used so that a change of the
    // device's clock cannot alter the reply's age.
    std::chrono::steady_clock::time_point arrived;
    std::function<void(const plat::HttpReply&)> waiting;
};

DateAhead& dateAhead() {
    static DateAhead ahead;
    return ahead;
}

// A reply kept longer is asked for again rather than carried forward.
constexpr std::chrono::seconds kDateAheadKept{10};

void showBadReply(const std::string& script) { showGameMessage("Error Sending Request...bad reply " + script); }

// The server's time must fall between 2019-01-01 and 2200-01-01 (UTC): a reply beyond would stamp
// saves and work out days from a date no calendar can hold.
constexpr double kSecondsEarliest = 1'546'300'800;
constexpr double kSecondsLatest = 7'258'118'400;

// Reads the server's time in seconds from a reply, as milliseconds moved on by msSinceReply.
FloxH::ReplyCallback dateReader(std::function<void(double)> onDate, std::function<void()> onFailure,
                                double msSinceReply = 0) {
    return [onDate = std::move(onDate), onFailure = std::move(onFailure), msSinceReply](const std::string& reply) {
        const std::string text = trimmed(reply);
        char* end = nullptr;
        const double seconds = std::strtod(text.c_str(), &end);
        // The whole text must be a number, so "1700000000abc" is refused. The range test is
        // written as a negation because strtod also reads "nan", for which both comparisons are
        // false.
        if (text.empty() || end != text.c_str() + text.size() || !(seconds >= kSecondsEarliest && seconds <= kSecondsLatest)) {
            showBadReply("get_time");
            if (onFailure) onFailure();
            return;
        }
        // A reply of 1700000000 with 2500 ms gone since it came gives 1700000002500.
        if (onDate) onDate(seconds * 1000 + msSinceReply);
    };
}

// What a reply may set of the account. The server hands out no longer id or address; a longer
// one would be saved, sent back with every request and shown in messages.
constexpr std::size_t kIdBytesMax = 256;
constexpr std::size_t kEmailBytesMax = 254;

// An identity the reply may set: none, or a text of at most bytesMax bytes without control
// characters.
bool fIdentityFits(const std::optional<std::string>& text, std::size_t bytesMax) {
    if (!text) return true;
    // An empty text is refused although a missing one is accepted, so a caller that needs the
    // value has to test for its presence too. The cast keeps UTF-8 bytes from 0x80 up from
    // counting as negative, and so as control characters, where char is signed.
    return !text->empty() && text->size() <= bytesMax &&
           std::none_of(text->begin(), text->end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

template <class Json>
std::optional<std::string> optText(const Json& object, const char* key) {
    const auto it = object.find(key);
    // A missing key, a null and a value of another type all count as no text, so get cannot throw
    // on a wrong type.
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->template get<std::string>();
}

// Saves may hold text that is not valid UTF-8; it goes out replaced rather than not at all.
std::string toJsonText(const SaveObject& object) {
    // The arguments ask for compact output with non-ASCII text left as it is; the default error
    // handler would throw on invalid UTF-8.
    return object.dump(-1, ' ', false, SaveObject::error_handler_t::replace);
}

void done(const FloxH::FetchCallback& callback, bool f) {
    if (callback) callback(f);
}

void setInit() {
    // The flag is set before the callbacks run, so an ensure called from one of them runs at once.
    // The list is emptied first, so nothing can change it during the loop.
    FloxH::fInit = true;
    for (auto& callback : std::exchange(g_rgEnsure, {})) callback();
}

int editionNumber() {
    // The edition may be asked for before anything has chosen one, so it is set up on first use.
    if (!Kgame::kgameCurrentStatic()) Kgame::initStatic();
    return Kgame::kgameCurrentStatic()->idSteam();
}

}  // namespace

void FloxH::setHttp(plat::HttpClient* client) {
    // Dropping the handles ends the old client's requests without calling their callbacks. A time
    // asked for ahead goes too, since its reply could no longer arrive.
    requests().clear();
    dateAhead() = {};
    g_http = client;
}

void FloxH::sendRequest(const std::string& script, plat::FormFields fields, ReplyCallback onReply, Method method,
                        std::function<void()> onFailure) {
    const AppConfig& config = AppConfig::current();
    // Only a request with fields of its own gets the common ones, so get_time goes out bare.
    if (!fields.empty()) {
        fields.emplace_back("kgame", std::to_string(editionNumber()));
        fields.emplace_back("secret", config.secret);
    }
    const std::string url = scriptUrl(script);
    auto onDone = replyHandler(script, std::move(onReply), std::move(onFailure));
    if (g_http == nullptr) {
        plat::log("game server: no network client was handed in, {} not sent", script);
        plat::HttpReply refused;
        refused.error = "no network client";
        // The failure is posted rather than called here, so the caller sees it after sendRequest
        // has returned, as with a real request. The error text leads replyHandler into its failure
        // branch.
        plat::MainThreadQueue::instance().post([onDone = std::move(onDone), refused] { onDone(refused); });
        return;
    }
    keep(method == Method::Post ? g_http->post(url, fields, std::move(onDone), timeouts)
                                : g_http->get(url, fields, std::move(onDone), timeouts));
}

// Decides how the game starts: an account in the stored save is loaded and fetched, otherwise an
// account already set is fetched, and a guest goes on without the server. A repeated call that
// finds no stored account reports true without a request.
void FloxH::init(FetchCallback continuation) {
    const auto stored = storedSave();
    const SaveObject* section = nullptr;
    if (stored && stored->is_object()) {
        const auto it = stored->find("Account");
        if (it != stored->end() && it->is_object()) section = &*it;
    }
    // A player id alone is not enough; it needs an email or a platform id beside it, or the
    // section is passed over.
    if (section && optText(*section, "playerid") && (optText(*section, "email") || optText(*section, "platformid"))) {
        Account::loadFromObject(*section);
        // Work queued by ensure runs here, before the server's copy has arrived, so it cannot
        // count on jsonSaveBit.
        setInit();
        fetch(std::move(continuation));
    } else if (fInit) {
        done(continuation, true);
    } else if (!Account::fGuest()) {
        setInit();
        fetch(std::move(continuation));
    } else {
        setInit();
        done(continuation, true);
    }
}

void FloxH::ensure(std::function<void()> callback) {
    if (fInit) callback();
    else g_rgEnsure.push_back(std::move(callback));
}

void FloxH::refreshPlayer(FetchCallback callback) { fetch(std::move(callback)); }

// Loads the server's copy into jsonSaveBit but does not put it into the running game. True tells
// the caller to go on, even if there was no copy or it was unreadable; false means no player id,
// an unknown user or a failed request.
void FloxH::fetch(FetchCallback callback) {
    if (!Account::playerid) {
        showGameMessage("Player id null, shouldn't happen");
        done(callback, false);
        return;
    }
    // Copied, because the account may have changed by the time the reply is shown to the player.
    const std::string playerid = *Account::playerid;
    sendRequest("get_save", {{"playerid", playerid}}, [callback, playerid](const std::string& reply) {
        if (trimmed(reply) == "No usr") {
            // The server does not know this player id, but the platform id may lead to the right
            // one; loginWithKey sets it and then calls fetch again.
            if (Account::platformid) {
                loginWithKey(*Account::platformid, callback);
                return;
            }
            showGameMessage("Error: no user with id: " + playerid);
            done(callback, false);
            return;
        }
        // The user exists but has no save on the server. The local save is uploaded as the first
        // copy, and the callback gets true however the upload ends; without a local save the
        // account counts as new.
        if (trimmed(reply).empty()) {
            const auto stored = storedSave();
            jsonSaveBit = stored;
            if (!stored) {
                fNewAccount = true;
                done(callback, true);
                return;
            }
            setSave(*stored, [callback](bool) { done(callback, true); });
            return;
        }
        // A copy that is not a JSON object cannot be loaded as a save, so it counts as unreadable.
        SaveObject parsed = JsonH::parse<SaveObject>(reply);
        if (!parsed.is_discarded() && parsed.is_object()) {
            jsonSaveBit = std::move(parsed);
            done(callback, true);
            return;
        }
        // The local save stands in for the unreadable copy, and the next upload is forced so that
        // the server accepts it in place of its own. The player is told only if there is no local
        // save either.
        jsonSaveBit = storedSave();
        g_fForceSave = true;
        if (!jsonSaveBit) {
            // Stays true while the message is open and is cleared by its close callback.
            fErrorDialog = true;
            showGameMessage("Your save file has been corrupted for some reason, I'm working on why this happens. "
                            "Contact me at " + AppConfig::current().supportAddress +
                                " and I may be able to recover an older save and give you back any lost gems or "
                                "purchases. I'm sorry about this, I'm not sure why it happens, but hopefully it will "
                                "not happen in the newest update.  I've started you out with 200 gems..." + playerid,
                            [] { fErrorDialog = false; });
            callLink(links().grantCorruptSaveApology);
        }
        done(callback, true);
    }, Method::Get, [callback] { done(callback, false); });
}

void FloxH::loginWithKey(const std::string& key, FetchCallback callback) {
    loginWithKeyAttempt(key, std::move(callback), 1);
}

void FloxH::loginWithKeyAttempt(const std::string& key, FetchCallback callback, int attempt) {
    sendRequest("loginWithKey", {{"platformid", key}}, [key, callback, attempt](const std::string& reply) {
        if (reply.find("No player") != std::string::npos) {
            // Only the reply "No player" leads to another try; a failed request or a bad reply
            // ends the login. Attempts count from 1, so a limit of 3 would mean three requests in
            // all.
            if (attempt < cLoginWithKeyAttempts) loginWithKeyAttempt(key, callback, attempt + 1);
            else done(callback, false);
            return;
        }
        const json parsed = JsonH::parse(reply);
        const auto playerid = parsed.is_object() ? optText(parsed, "playerid") : std::nullopt;
        // Presence is tested separately because fIdentityFits also accepts a missing id.
        if (!playerid || !fIdentityFits(playerid, kIdBytesMax)) {
            showBadReply("loginWithKey");
            done(callback, false);
            return;
        }
        // A login by key sets no email. The account must be set before fetch, which reads the
        // player id from it.
        Account::init(std::nullopt, key, playerid);
        fetch(callback);
    }, Method::Post, [callback] { done(callback, false); });
}

void FloxH::fNeedsPassword(const std::string& email, std::function<void(bool)> callback) {
    sendRequest("needPassword", {{"email", email}}, [email, callback](const std::string& reply) {
        const std::string answer = trimmed(reply);
        if (answer == "No email") showGameMessage("No email found: " + email);
        // The callback gets true for the reply "no pass" and false for any other, including "No
        // email" after its message. It is not called when the request fails.
        if (callback) callback(answer == "no pass");
    });
}

// The callback runs only after a login that succeeded; every failure ends in a message or in the
// account being put back. The new identity is set first because fetch works on the current
// account.
void FloxH::loginWithPassword(const std::string& email, const std::string& password, EmailCallback callback) {
    sendRequest("login", {{"email", email}, {"password", password}}, [callback](const std::string& reply) {
        const std::string answer = trimmed(reply);
        if (answer == "bad pass") {
            showGameMessage("Incorrect password");
            return;
        }
        if (answer == "No usr") {
            showGameMessage("Could not find a user with that email");
            return;
        }
        const json parsed = JsonH::parse(reply);
        if (!parsed.is_object() || !optText(parsed, "playerid")) {
            showBadReply("login");
            return;
        }
        const auto email = optText(parsed, "email");
        const auto platformid = optText(parsed, "platformid");
        const auto playerid = optText(parsed, "playerid");
        // All three are checked before any is stored, so a bad reply leaves the current account
        // untouched.
        if (!fIdentityFits(email, kEmailBytesMax) || !fIdentityFits(platformid, kIdBytesMax) ||
            !fIdentityFits(playerid, kIdBytesMax)) {
            showBadReply("login");
            return;
        }
        const auto previous = std::make_tuple(Account::email, Account::platformid, Account::playerid);
        Account::init(email, platformid, playerid);
        // Held until the fetch fails or loadCopy has loaded the fetched save; in between, the
        // running game still belongs to the account before.
        callLink(links().addSaveLock, "loading");
        fetch([callback, previous](bool fFetched) {
            if (!fFetched) {
                // Without the server copy the local game would be saved over it under the new
                // account, so the login is undone and the player keeps playing as before.
                Account::init(std::get<0>(previous), std::get<1>(previous), std::get<2>(previous));
                callLink(links().removeSaveLock, "loading");
                return;
            }
            // Read again from the account, because fetch may have gone through loginWithKey, which
            // leaves no email; the callback then gets an empty text.
            finishLogin(Account::email.value_or(""), callback);
        });
    }, Method::Post);
}

// Puts the fetched copy into the running game. The base game is made current with no event for the
// load, and loadCopy puts the earlier edition and event back afterwards.
void FloxH::finishLogin(const std::string& email, EmailCallback callback) {
    callLink(links().clearEventSaves);
    if (Kspecialevent::current && Kgame::fStandalone() && jsonSaveBit && links().loadEventSaves) {
        // A copy without this section loads an empty object, so the event starts with no saved
        // state.
        const auto section = jsonSaveBit->find("Special_Event");
        links().loadEventSaves(section != jsonSaveBit->end() ? *section : SaveObject::object());
    }
    Kgame* kgameWas = Kgame::kgameCurrent();
    Kspecialevent* eventWas = Kspecialevent::current;
    Kspecialevent::current = nullptr;
    Kgame::setKgameCurrent(&Kgame::Vornhall);
    callLink(links().addLevelCheckLock, "flox");

    auto showLoaded = [email, callback, kgameWas, eventWas] {
        showGameMessage("Your saved game has been loaded.");
        // The sound is silenced while the copy loads, and the settings remembered here return at
        // the end of loadCopy.
        const auto muteWas = links().getMute ? links().getMute() : std::pair<bool, bool>{false, false};
        if (links().setMute) links().setMute(true, true);
        auto loadCopy = [kgameWas, eventWas, muteWas] {
            callLink(links().setPlayerLoggedIn);
            if (jsonSaveBit && links().load) links().load(*jsonSaveBit);
            // The lock goes only after the load, or the former game could be saved under the new
            // account, and before the save, which is to write the loaded state. The edition and
            // event change back after both.
            callLink(links().removeSaveLock, "loading");
            callLink(links().save);
            Kgame::setKgameCurrent(kgameWas);
            Kspecialevent::current = eventWas;
            if (links().setMute) links().setMute(muteWas.first, muteWas.second);
        };
        // An event edition's save needs no base achievements; the base game's does.
        const bool fWaitCheevo = !eventWas && links().ensureCheevo;
        // Without a wait the game is loaded before the callback runs; with one, the callback comes
        // first and loadCopy follows once ensureCheevo calls it.
        if (!fWaitCheevo) loadCopy();
        callLink(links().removeLevelCheckLock, "flox");
        callLink(links().checkDownloadExtra);
        if (callback) callback(email);
        if (fWaitCheevo) links().ensureCheevo(loadCopy);
    };
    if (links().fDownloading && links().fDownloading()) {
        // The listener is in place before the download is shown, so a completion that follows from
        // that dispatch is heard.
        g_waitDownload = Dispatcher::listen(hub::downloadComplete, showLoaded);
        Dispatcher::dispatch(hub::showDownload);
    } else {
        showLoaded();
    }
}

void FloxH::submitEmailRegister(const std::string& emailGiven, const std::string& password, EmailCallback callback,
                                bool, bool fCallbackLogic) {
    const std::string email = Kfont::formatEmail(emailGiven);
    // With fCallbackLogic the player has to be a guest; otherwise the account is logged out and
    // the call throws before anything is sent. Without it the account is left alone and only the
    // callback is run.
    if (fCallbackLogic && !Account::fGuest()) {
        Account::logout();
        throw std::logic_error("Not a guest");
    }
    // A debug game's progress is never written to the server, not even as a new account's first copy.
    const auto stored = DebugMode::fDisableServerSave() ? std::nullopt : storedSave();
    // The save field is sent in every case, as the text "null" when there is nothing to store.
    plat::FormFields fields{{"email", email},
                            {"password", password},
                            {"save", stored ? toJsonText(*stored) : "null"},
                            {"dtickPlayed", toStNumber(valueLink(links().dtickPlayed))}};
    sendRequest("registerEmail", std::move(fields), [email, callback, fCallbackLogic](const std::string& reply) {
        const std::string answer = trimmed(reply);
        if (answer == "User exists") {
            showGameMessage("Email already exists");
            return;
        }
        // Any answer but "User exists" is taken as the new player id, so an empty text, one above
        // 256 bytes or one with line breaks inside, such as a page of HTML, is refused here.
        if (!fIdentityFits(answer, kIdBytesMax)) {
            showBadReply("registerEmail");
            return;
        }
        if (fCallbackLogic) {
            // Must come before saveServer, because setSave refuses to upload for a guest.
            Account::init(email, PlatHelper::getPlatformId(), answer);
            callLink(links().setPlayerLoggedIn);
            callLink(links().saveServer);
            showGameMessage("Your Email has been registered!  You can now play your game from multiple devices");
        }
        if (callback) callback(email);
    }, Method::Post);
}

// Uploads a save and reports true only once the server has accepted it. A guest gets a message and
// false; a debug game gets false silently, with no request made.
void FloxH::setSave(const SaveObject& save, DoneCallback callback) {
    auto report = [callback](bool f) {
        if (callback) callback(f);
    };
    if (Account::fGuest()) {
        showGameMessage("Error: Trying to set server save on a guest account");
        report(false);
        return;
    }
    if (DebugMode::fDisableServerSave()) {
        report(false);
        return;
    }
    // The played time sent includes the waited time: 5000 played and 2000 waited are sent as 7000.
    plat::FormFields fields{{"playerid", Account::playerid.value_or("")}};
    if (const auto platformid = PlatHelper::getPlatformId()) fields.emplace_back("platformid", *platformid);
    if (Account::email) fields.emplace_back("email", *Account::email);
    // Read from the save itself: the stored save sent before it is loaded is not the player's yet.
    fields.emplace_back("dtickPlayed", toStNumber(playerNumber(save, "dtickPlayed") + playerNumber(save, "dtickWaited")));
    fields.emplace_back("save", toJsonText(save));
    // A save played less than the server copy this game holds replaces it on purpose: a reset.
    const bool fBehind = jsonSaveBit && playerNumber(save, "dtickPlayed") < playerNumber(*jsonSaveBit, "dtickPlayed");
    // The exchange stands first so that the flag is cleared even if fBehind holds; it forces one
    // upload, whether that succeeds or not. With a server copy at 9000 played, a save at 100 is
    // behind and is forced too.
    if (std::exchange(g_fForceSave, false) || fBehind) fields.emplace_back("forcesave", "true");
    sendRequest("set_save4", std::move(fields), [save, report](const std::string& reply) {
        const std::string answer = trimmed(reply);
        const std::string support = AppConfig::current().supportAddress;
        auto showSaveError = [&answer] {
            showGameMessage("There was an error saving to server: " + answer + " " + Account::platformid.value_or("none") +
                            " " + Account::email.value_or("none"));
        };
        // The exact replies are tested before the general "error" prefix, which would otherwise
        // swallow them and show the wrong message. A reply that does not begin with "error" counts
        // as accepted.
        if (answer == "error") {
            showSaveError();
            report(false);
        } else if (answer == "error: Not a json") {
            showGameMessage("Server save error, not a JSON object. Contact the developer at " + support);
            showSaveError();
            report(false);
        } else if (answer == "error parse") {
            showGameMessage("There was an issue saving your save file.  Please contact the developer at " + support);
            report(false);
        } else if (answer == kReplyOlder) {
            showGameMessage("The server kept a save played longer than this one. Restart the game to play it.");
            report(false);
        } else if (answer.rfind("error", 0) == 0) {
            showSaveError();
            report(false);
        } else {
            // Replaced only after acceptance, so the next fBehind test compares with what the
            // server took.
            jsonSaveBit = save;
            if (!Account::playerid) {
                Account::platformid = PlatHelper::getPlatformId();
                callLink(links().save);
            }
            report(true);
        }
    }, Method::Post, [report] { report(false); });
}

const SaveObject& FloxH::getSaveServer() {
    // Throws rather than handing out an empty save. The reference points into jsonSaveBit, so it
    // must not be kept across a fetch, an accepted upload or a logout.
    if (!jsonSaveBit)
        throw std::runtime_error(
            "Your server save file isn't loaded for some reason, please try logging out and back in.");
    return *jsonSaveBit;
}

double FloxH::getValuePlayed() { return playerNumber(getSaveServer(), "dtickPlayed"); }

void FloxH::getDate(std::function<void(double)> onDate, std::function<void()> onFailure) {
    // onFailure is given twice, to the reader for a reply that is no valid time and to sendRequest
    // for a failed request; one call takes only one of these paths.
    sendRequest("get_time", {}, dateReader(std::move(onDate), onFailure), Method::Get, onFailure);
}

void FloxH::askDateAhead() {
    // Without a client nothing is marked as asked, so getDateAskedAhead falls back to getDate,
    // which reports the failure.
    if (g_http == nullptr) return;
    dateAhead() = {};
    dateAhead().fAsked = true;
    // Sent without replyHandler, so a failure is kept like any other reply and shown only when a
    // step takes it.
    keep(g_http->get(scriptUrl("get_time"), {}, [](const plat::HttpReply& reply) {
        DateAhead& ahead = dateAhead();
        if (!ahead.fAsked) return;
        // The step is taken out and the state cleared before it is called, so it is free to ask
        // for the time again.
        if (auto waiting = std::exchange(ahead.waiting, {})) {
            ahead = {};
            waiting(reply);
            return;
        }
        ahead.reply = reply;
        ahead.arrived = std::chrono::steady_clock::now();
    }, timeouts));
}

void FloxH::getDateAskedAhead(std::function<void(double)> onDate, std::function<void()> onFailure) {
    DateAhead& ahead = dateAhead();
    if (!ahead.fAsked) return getDate(std::move(onDate), std::move(onFailure));
    if (!ahead.reply) {
        // The request is still under way; its callback will run this handler with the reply,
        // whether good or failed.
        ahead.waiting = replyHandler("get_time", dateReader(std::move(onDate), onFailure), onFailure);
        return;
    }
    const auto age = std::chrono::steady_clock::now() - ahead.arrived;
    // Taking the reply clears the whole state, so it is used once. The age had to be worked out
    // before this, as arrived is cleared with it.
    const plat::HttpReply reply = *std::exchange(ahead, {}).reply;
    if (age > kDateAheadKept) return getDate(std::move(onDate), std::move(onFailure));
    // The server's clock has gone on since it answered.
    const double msSinceReply = std::chrono::duration<double, std::milli>(age).count();
    // A reply of 1700000000 taken 4000 ms after it came is passed on as 1700000004000.
    replyHandler("get_time", dateReader(std::move(onDate), onFailure, msSinceReply), onFailure)(reply);
}

void FloxH::logout() {
    // A guest has no account to leave, so the played times and jsonSaveBit stay as they are.
    if (Account::fGuest()) return;
    callLink(links().clearPlayedTimes);
    Account::logout();
    jsonSaveBit.reset();
}

// Fills in both directions between saving and the server: hooks lets saving call this class, links
// lets this class call saving. The links take effect only once they are handed to setLinks.
void FloxH::connectSaves(SaveHooks& hooks, FloxLinks& links) {
    hooks.fGuest = [] { return Account::fGuest(); };
    // Reading clears the flag, so a new account is reported once.
    hooks.takeNewAccount = [] { return std::exchange(fNewAccount, false); };
    hooks.emailPlayer = [] { return Account::email; };
    hooks.serverCopy = [] { return jsonSaveBit; };
    hooks.setSave = [](const SaveObject& save, std::function<void(bool)> callback) { setSave(save, std::move(callback)); };
    hooks.logout = [] { logout(); };
    links.getObjectSave = [] { return SaveHelper::getObjectSave(); };
    links.save = [] { SaveHelper::save(); };
    links.saveServer = [] { SaveHelper::save(true); };
    links.load = [](const SaveObject& save) { SaveHelper::load(save); };
    links.addSaveLock = [](const std::string& reason) { SaveHelper::addSaveLock(reason); };
    links.removeSaveLock = [](const std::string& reason) { SaveHelper::removeSaveLock(reason); };
    links.setPlayerLoggedIn = [] { SaveHelper::setPlayerLoggedIn(); };
    links.addLevelCheckLock = [](const std::string& reason) { ClickHelper::addLevelCheckLock(reason); };
    links.removeLevelCheckLock = [](const std::string& reason) { ClickHelper::removeLevelCheckLock(reason); };
}

bool FloxH::fGuestPlayer() { return Account::fGuest(); }

std::optional<std::string> FloxH::getPlayerId() { return Account::playerid; }

std::optional<std::string> FloxH::getEmailPlayer() { return Account::email; }

// Replaces the whole set: a link left empty in the new one is gone, even if it was filled before.
void FloxH::setLinks(FloxLinks links) { g_links = std::move(links); }

const FloxLinks& FloxH::links() { return g_links; }

void FloxH::resetForTests() {
    // The requests go first, so no late reply can write into the state cleared below. The network
    // client and the links are kept.
    requests().clear();
    dateAhead() = {};
    g_rgEnsure.clear();
    g_waitDownload.reset();
    g_fForceSave = false;
    fInit = fNewAccount = fErrorDialog = false;
    jsonSaveBit.reset();
    Account::init(std::nullopt, std::nullopt, std::nullopt);
    Account::fFloxTransfer = false;
}
