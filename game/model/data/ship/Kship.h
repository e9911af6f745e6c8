#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/building/Kbuildable.h"

class BuildPhaseShip;

// The ship kinds, registered after the building kinds. A ship kind has three levels per
// new-game-plus level and grows its own level list instead of making copies.
class Kship : public Kbuildable {
public:
    static constexpr int cLevelsPerCycle = 3;

    Kship(std::string stname, std::string key, std::string stfolder, std::vector<std::unique_ptr<BuildPhaseShip>> levels,
          int maxCanBuildIn = 1);

    static inline Kship* Knarr = nullptr;
    static inline Kship* Galley = nullptr;
    static inline Kship* Clipper = nullptr;
    static inline Kship* Carrack = nullptr;
    static inline Kship* Steamship = nullptr;
    static inline Kship* Airship = nullptr;
    static inline Kship* Battleship = nullptr;

    // The ship kinds in table order, once the catalogue is built.
    static std::vector<Kship*> rg();
    static Kship* fromName(const std::string& stname);
    static void createCatalogue();
    // Descriptions, and the Battleship hidden until the Ship in a Bottle is owned.
    static void init();

    BuildPhaseShip* getBuildPhaseShipAt(int i) const;
    Kbuildable* makeKbuildablePlus(int n) override;
    void updateRgBuildableLevelPlus(int n) override;
    void removeBuildPhasePlus(int n) override;
    // Found ships raise the build limit; a new game starts from the table's.
    void resetMaxCanBuild() { maxCanBuild = _maxCanBuildOriginal; }

private:
    int _maxCanBuildOriginal;
};
