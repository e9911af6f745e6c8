#pragma once

// Everything that can be built. The Library's research counts come with the buildings.
class Kbuildable {
public:
    static void initLibraryData() {}
};
