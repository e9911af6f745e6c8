#pragma once

// The collectable advisors. They come with the progression.
class Kavatar {
public:
    static void init() {}
    // The resets of the player's advisors; until the advisors come there is nothing to reset.
    static void resetComplete() {}
    static void resetGlobal(bool /*fComplete*/) {}
    // The advisor that a reset skipping more than one level hires again.
    static void resetUnlockAdvisor() {}
};
