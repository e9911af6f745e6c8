#pragma once

// The guided first game; while it runs taps find no loot. It does not run until its steps exist.
class Tutorial {
public:
    static inline bool fEnabled = false;
};
