#pragma once
#include <cstddef>
#include <optional>

// Which page of a leaderboard to ask the server for: one at a time, the next as the last arrives,
// none more once a page came back short, until the board starts again. A page that failed, or
// timed out, is asked for again.
class LeaderPages {
public:
    static constexpr int page = 50;

    // The offset of the page to ask for now, which is then on its way; none while one is on its
    // way or after the board's last page.
    std::optional<int> begin();
    void arrived(std::size_t crow);
    void failed();
    // From the first page again.
    void restart();

    bool fLoading() const { return _fLoading; }
    bool fFailed() const { return _fFailed; }
    bool fEnd() const { return _fEnd; }
    // The player scrolled within near of the end of a list that scrolls further than that.
    static bool fNearEnd(double position, double maximum, double near) {
        return position > 0 && position >= maximum - near && maximum > near;
    }

private:
    int _offset = 0;
    bool _fLoading = false;
    bool _fFailed = false;
    bool _fEnd = false;
};
