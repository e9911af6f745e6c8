#pragma once

// The ship kinds. Their descriptions come with the ships.
class Kship {
public:
    static void init() {}
};
