#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class Kleaderboard;
namespace plat {
class HttpClient;
}

// The leaderboard scripts of the game server: submitting the player's score, reading a page of
// a board and the player's place on it. They carry the shared secret and no edition number.
// Failures are silent: no message and no callback, since the boards are read again when shown;
// a caller that waits on a page or a submission hears of its failure through onFailure. A request
// the server never answers fails at the client's time-out.
class App42H {
public:
    struct Rank {
        // -1 when the player is not on the board.
        double place = -1;
        double count = 0;
        double score = 0;
    };


    static void getTopScores(std::function<void(const nlohmann::json& results)> callback, const Kleaderboard& board,
                             int offset, int count, std::function<void()> onFailure = {});
    // Scores of a game in debug mode are never sent: the callback runs as if they were.
    static void createScoreMain(const Kleaderboard& board, std::function<void()> callback = {},
                                std::optional<std::string> name = std::nullopt, std::function<void()> onFailure = {});
    static void getRank(const std::string& name, const Kleaderboard& board, std::function<void(const Rank&)> callback);
    static void init() {}
    // The client of the leaderboard scripts, handed in by the host, which takes it back (nullptr)
    // before it goes; the requests still on their way are dropped then.
    static void setHttp(plat::HttpClient* client);
};
