#pragma once

// The auto clicker. Its taps take the same road as the player's; while one of its taps runs,
// fClickFrame is set so that harvests do not nag the player with notices they did not cause.
class AutoClicker {
public:
    static inline bool fClickFrame = false;
    // The application went to the background. No click timer runs until the auto clicker's
    // levels exist, so there is nothing to stop yet.
    static void deactivate() {}
};
