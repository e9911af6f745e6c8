#pragma once

// The collectable advisors. They come with the progression.
class Kavatar {
public:
    static void init() {}
};
