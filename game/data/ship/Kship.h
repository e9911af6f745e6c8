#pragma once
#include "data/building/Kbuildable.h"

// The ship kinds, registered after the building kinds. A ship kind has three levels per
// new-game-plus level and grows its own level list instead of making copies. Their costs,
// speeds and descriptions come with the ships.
class Kship : public Kbuildable {
public:
    using Kbuildable::Kbuildable;

    static inline Kship* Knarr = nullptr;
    static inline Kship* Galley = nullptr;
    static inline Kship* Clipper = nullptr;
    static inline Kship* Carrack = nullptr;
    static inline Kship* Steamship = nullptr;
    static inline Kship* Airship = nullptr;
    static inline Kship* Battleship = nullptr;

    // The ship kinds in table order, once the catalogue is built.
    static std::vector<Kship*> rg();
    static void createCatalogue();
    static void init();

    Kbuildable* makeKbuildablePlus(int n) override;
    void removeBuildPhasePlus(int n) override;
    // Found ships raise the build limit; a new game starts from the table's.
    void resetMaxCanBuild() { maxCanBuild = _maxCanBuildOriginal; }

private:
    int _maxCanBuildOriginal = maxCanBuild;
};
