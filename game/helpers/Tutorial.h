#pragma once

// The guided first game. It does not run until its steps exist.
class Tutorial {
public:
    static inline bool fEnabled = false;
};
