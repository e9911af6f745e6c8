#include "helpers/App42H.h"

#include <algorithm>
#include <list>

#include "app/AppConfig.h"
#include "data/Player.h"
#include "data/leaderboard/Kleaderboard.h"
#include "helpers/DebugMode.h"
#include "helpers/FloxH.h"
#include "helpers/GameMessage.h"
#include "helpers/JsonH.h"
#include "helpers/NumberText.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

using nlohmann::json;

namespace {

plat::HttpClient* g_http = nullptr;

// The name the player chose for the leaderboards; none until the name entry gave one.
std::optional<std::string> leaderboardName() {
    const auto& info = Player::inst().leaderinfo;
    if (!info || info->username.empty()) return std::nullopt;
    return info->username;
}

std::list<plat::HttpRequest>& requests() {
    static std::list<plat::HttpRequest> list;
    return list;
}

// Sends a leaderboard script; onReply runs only for a complete reply with status 200, onFailure
// for any other end (no client, an error, a time-out, another status).
void send(const std::string& script, plat::FormFields fields, bool fPost, std::function<void(const std::string&)> onReply,
          std::function<void()> onFailure = {}) {
    if (g_http == nullptr) {
        plat::log("leaderboard: no network client was handed in, {} not sent", script);
        if (onFailure) onFailure();
        return;
    }
    const AppConfig& config = AppConfig::current();
    // A guest has no player id; the board still reads, and joining needs an account anyway.
    fields.insert(fields.begin(), {"player_id", FloxH::getPlayerId().value_or("")});
    fields.emplace_back("secret", config.secret);
    const std::string url = config.gameServerUrl + script + ".php";
    auto onDone = [script, onReply = std::move(onReply), onFailure = std::move(onFailure)](const plat::HttpReply& reply) {
        if (reply.error.empty() && reply.status == 200) {
            onReply(reply.body);
            return;
        }
        plat::log("leaderboard: {} failed: {} {}", script, reply.status, reply.error);
        if (onFailure) onFailure();
    };
    plat::HttpRequest request = fPost ? g_http->post(url, fields, std::move(onDone), FloxH::timeouts)
                                      : g_http->get(url, fields, std::move(onDone), FloxH::timeouts);
    auto& list = requests();
    list.remove_if([](const plat::HttpRequest& r) { return !r.pending(); });
    list.push_back(std::move(request));
}

// The `results` list of a reply; none for a reply that is not the expected JSON.
std::optional<json> results(const std::string& reply) {
    json parsed = JsonH::parse(reply);
    if (!parsed.is_object()) return std::nullopt;
    if (!parsed.contains("results") || !parsed.at("results").is_array()) return std::nullopt;
    return parsed.at("results");
}

// The server keeps no longer leaderboard name; a page with a longer one, or a name that is no
// text, is no page of ours and is refused as a whole.
constexpr std::size_t kNameBytesMax = 64;

bool fNamesFit(const json& rows) {
    return std::all_of(rows.begin(), rows.end(), [](const json& row) {
        const auto name = row.is_object() ? row.find("name") : row.end();
        return !row.is_object() || name == row.end() || (name->is_string() && name->get_ref<const std::string&>().size() <= kNameBytesMax);
    });
}

double number(const json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_number() ? it->get<double>() : 0;
}

}  // namespace

void App42H::setHttp(plat::HttpClient* client) {
    requests().clear();
    g_http = client;
}

void App42H::getTopScores(std::function<void(const json&)> callback, const Kleaderboard& board, int offset, int count,
                          std::function<void()> onFailure) {
    send(
        "get_scores",
        {{"leaderboard_type", "global"},
         {"leaderboard", std::to_string(board.idServer())},
         {"offset", std::to_string(offset)},
         {"count", std::to_string(count)}},
        // Posted: a query string would carry the secret and the player id into every log on the way.
        true,
        [callback, onFailure](const std::string& reply) {
            const auto rows = results(reply);
            if (rows && fNamesFit(*rows)) {
                if (callback) callback(*rows);
            } else if (onFailure) {
                onFailure();
            }
        },
        onFailure);
}

void App42H::createScoreMain(const Kleaderboard& board, std::function<void()> callback, std::optional<std::string> name,
                             std::function<void()> onFailure) {
    // Scores made with the debug panel's help never reach a leaderboard.
    if (DebugMode::fEnabled) {
        if (callback) callback();
        return;
    }
    if (!name) name = leaderboardName();
    if (!board.fVerify()) {
        showGameMessage("Sorry, something is wrong with your leaderboard score, so it wasn't submitted");
        return;
    }
    if (!board.fGreaterZero()) {
        if (board.fCanCreateScore())
            showGameMessage("Your score is 0, so you're not on this Leaderboard right now.  Play a little more and refresh!");
        if (callback) callback();
        return;
    }
    if (!name) {
        showGameMessage("Username not set");
        return;
    }
    send(
        "add_score",
        {{"name", *name}, {"score", toStNumber(board.getScoreTrue())}, {"leaderboard", std::to_string(board.idServer())}},
        true,
        [callback](const std::string&) {
            if (callback) callback();
        },
        std::move(onFailure));
}

void App42H::getRank(const std::string&, const Kleaderboard& board, std::function<void(const Rank&)> callback) {
    send("get_rank", {{"leaderboard", std::to_string(board.idServer())}}, false, [callback](const std::string& reply) {
        const auto rows = results(reply);
        if (!rows || !callback) return;
        if (rows->empty() || !rows->front().is_object()) {
            callback(Rank{});
            return;
        }
        const json& row = rows->front();
        callback(Rank{number(row, "place"), number(row, "count"), number(row, "score")});
    });
}
