#pragma once

// The guided first game; while it runs taps find no loot.
class Tutorial {
public:
    static inline bool fEnabled = false;
};
