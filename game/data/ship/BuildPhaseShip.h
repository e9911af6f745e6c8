#pragma once

// The ship levels' prerequisites. They come with the ships.
class BuildPhaseShip {
public:
    static void init() {}
};
