#pragma once
#include <string>

// The player's identity on the leaderboards: the name sent with their scores and the ids of the
// scores the server keeps for them. A new one is empty; the name entry fills in the name.
class LeaderInfo {
public:
    std::string username;
    std::string scoreIdLog;
    std::string scoreIdSupport;
};
