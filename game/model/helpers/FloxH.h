#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "data/Savable.h"

#include "platform/net/HttpClient.h"

struct FloxLinks;
struct SaveHooks;

// The client of the game's own server: one request envelope for every script, the logins,
// e-mail registration, the server copy of the save and the server time. What it needs of the
// save container and the player goes through the FloxLinks it is handed.
class FloxH {
public:
    enum class Method { Get, Post };
    using ReplyCallback = std::function<void(const std::string& reply)>;
    // true unless the server copy could not be fetched (the server failed or did not know the
    // player); the caller then goes on with the local save.
    using FetchCallback = std::function<void(bool fFetched)>;
    using DoneCallback = std::function<void(bool fSuccess)>;
    using EmailCallback = std::function<void(const std::string& email)>;

    static inline bool fInit = false;
    // The server copy as this client knows it; none at start, after log-out and when neither the
    // server nor the store had a save.
    static inline std::optional<SaveObject> jsonSaveBit;
    // A fetch found no copy anywhere: the next save goes to the server.
    static inline bool fNewAccount = false;
    // The corrupt-copy message is open.
    static inline bool fErrorDialog = false;
    // Every request gives up after this, so a server that hangs never holds the game.
    static inline plat::HttpTimeouts timeouts{std::chrono::seconds(5), std::chrono::seconds(15)};
    // Attempts of the platform-key login while the server answers "No player".
    static inline int cLoginWithKeyAttempts = 3;

    // Sends script with the fields, adding `kgame` and `secret` when there are any. On a complete
    // reply with status 200 onReply gets its text; otherwise the player is told and onFailure runs.
    static void sendRequest(const std::string& script, plat::FormFields fields, ReplyCallback onReply,
                            Method method = Method::Get, std::function<void()> onFailure = {});

    // The start-up step: restores the account of the stored save and fetches its server copy.
    static void init(FetchCallback continuation);
    // Calls back once init has run.
    static void ensure(std::function<void()> callback);
    static void refreshPlayer(FetchCallback callback);
    static void loginWithKey(const std::string& key, FetchCallback callback);
    static void fNeedsPassword(const std::string& email, std::function<void(bool fNeeds)> callback);
    static void loginWithPassword(const std::string& email, const std::string& password, EmailCallback callback);
    // Registers the e-mail for the player; with fCallbackLogic the player must be a guest, else
    // the account is logged out and std::logic_error "Not a guest" is raised.
    static void submitEmailRegister(const std::string& email, const std::string& password, EmailCallback callback,
                                    bool fNewAccount = false, bool fCallbackLogic = true);
    static void setSave(const SaveObject& save, DoneCallback callback = {});
    // Raise std::runtime_error while no server copy is known.
    static const SaveObject& getSaveServer();
    static double getValuePlayed();
    // The server time in milliseconds since 1970.
    static void getDate(std::function<void(double date)> onDate, std::function<void()> onFailure);
    // Sends the server time's request now, for the next getDateAskedAhead: the start asks while
    // the window opens instead of once its chain reaches the time.
    static void askDateAhead();
    // getDate, answered by the request askDateAhead sent when there is one, the time moved on by
    // how long its reply waited.
    static void getDateAskedAhead(std::function<void(double date)> onDate, std::function<void()> onFailure);
    static void logout();

    static bool fGuestPlayer();
    static std::optional<std::string> getPlayerId();
    static std::optional<std::string> getEmailPlayer();

    // Joins the client and the save container: fills the hooks the container asks of the
    // account and the server, and the links of this client that lead to the container.
    static void connectSaves(SaveHooks& hooks, FloxLinks& links);
    // What the client reaches of the game above it, handed in at start-up.
    static void setLinks(FloxLinks links);
    static const FloxLinks& links();

    // The client of sendRequest, handed in by the host, which takes it back (nullptr) before it
    // goes; the requests still on their way are dropped then.
    static void setHttp(plat::HttpClient* client);
    // Drops requests in flight and every piece of state; for tests.
    static void resetForTests();

private:
    static void fetch(FetchCallback callback);
    static void loginWithKeyAttempt(const std::string& key, FetchCallback callback, int attempt);
    static void finishLogin(const std::string& email, EmailCallback callback);
};
