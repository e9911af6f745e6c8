#pragma once

// The store's rating prompt; there is no store to rate in on the desktop stand-in.
class ReviewH {
public:
    static void init() {}
};
