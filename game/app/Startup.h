#pragma once

// The start-up chain; fInit is set once its last step has run.
class Startup {
public:
    static inline bool fInit = false;
};
