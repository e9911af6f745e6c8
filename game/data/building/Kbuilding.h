#pragma once

// The building kinds. Their descriptions come with the buildings.
class Kbuilding {
public:
    static void init() {}
};
