#pragma once
#include <cstddef>
#include <optional>
#include <string>

// The player's identity on the leaderboards: the name sent with their scores. A new one is empty;
// the name entry fills in the name. Kept inside the player's section as {username, scoreIdLog}.
class LeaderInfo {
public:
    static constexpr std::size_t kcharNameMax = 20;

    // The name a typed text gives: blanks around it and control characters dropped, at most
    // kcharNameMax characters; none when nothing is left or the text is not UTF-8.
    static std::optional<std::string> nameFromTyped(const std::string& typed);

    std::string username;
    // Only kept and given back.
    std::string scoreIdLog;
};
