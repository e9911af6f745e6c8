#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Fetches a list of files with a few of them in flight at once: where every file costs a round
// trip of its own, as the browser's fetch does, several at a time hide most of the wait.
class DownloadWindow {
public:
    // Starts one file; `ended` runs once when it has ended, whether the file arrived or not.
    using Start = std::function<void(const std::string& path, std::function<void()> ended)>;

    // The browser keeps six connections to one server.
    static constexpr std::size_t kWidthWeb = 6;

    // Starts up to `width` files, and the next one each time one ends; `allEnded` runs once, after
    // the last file has ended (at once for an empty list).
    static void fetch(std::vector<std::string> files, std::size_t width, Start start, std::function<void()> allEnded);
};
