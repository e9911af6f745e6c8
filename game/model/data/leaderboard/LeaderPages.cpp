/*
 * Tracks the offset of the next leaderboard page; begin blocks further requests until arrived or
 * failed releases it.
 */
#include "data/leaderboard/LeaderPages.h"

std::optional<int> LeaderPages::begin() {
    if (_fLoading || _fEnd) return std::nullopt;
    _fLoading = true;
    return _offset;
}

void LeaderPages::arrived(std::size_t crow) {
    _fLoading = false;
    _fFailed = false;
    // Only an arrival moves the offset, so begin repeats a failed page.
    _offset += page;
    _fEnd = crow < static_cast<std::size_t>(page);
}

void LeaderPages::failed() {
    _fLoading = false;
    _fFailed = true;
}

void LeaderPages::restart() { *this = LeaderPages(); }
