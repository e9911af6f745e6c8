#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/building/Kbuildable.h"

class Kresource;

// The building kinds: the 27 of the catalogue, then their new-game-plus copies.
class Kbuilding : public Kbuildable {
public:
    using Kbuildable::Kbuildable;

    // The catalogue, in registry order; set when the tables are first used.
    static inline Kbuilding* WholeCity = nullptr;
    static inline Kbuilding* FarmBasic = nullptr;
    static inline Kbuilding* Keep = nullptr;
    static inline Kbuilding* LumberYard = nullptr;
    static inline Kbuilding* Inn = nullptr;
    static inline Kbuilding* Dragon_Forge = nullptr;
    static inline Kbuilding* Mineral_Extractor = nullptr;
    static inline Kbuilding* University = nullptr;
    static inline Kbuilding* Observatory = nullptr;
    static inline Kbuilding* Time_Portal = nullptr;
    static inline Kbuilding* ClothFactory = nullptr;
    static inline Kbuilding* BrickWorks = nullptr;
    static inline Kbuilding* Treasury = nullptr;
    static inline Kbuilding* OilRefinery = nullptr;
    static inline Kbuilding* PaperMill = nullptr;
    static inline Kbuilding* SailingSchool = nullptr;
    static inline Kbuilding* BuilderSchool = nullptr;
    static inline Kbuilding* MineSchool = nullptr;
    static inline Kbuilding* RefiningSchool = nullptr;
    static inline Kbuilding* MageSchool = nullptr;
    static inline Kbuilding* Blueprint = nullptr;
    static inline Kbuilding* Bank = nullptr;
    static inline Kbuilding* Music_Hall = nullptr;
    static inline Kbuilding* Altar = nullptr;
    static inline Kbuilding* Casino = nullptr;
    static inline Kbuilding* Mysterium = nullptr;
    static inline Kbuilding* Library = nullptr;

    // Builds the building catalogue and then the ship kinds, once, so the registry keeps its order.
    static void ensureCatalogue();
    // Every building kind made, copies included, also those the registry has dropped since.
    static const std::vector<Kbuilding*>& rg();
    // Descriptions, prerequisites and the Full City's costs; once at start-up.
    static void init();
    // The building kind the registry holds under that name.
    static Kbuilding* fromNameBuilding(const std::string& stname);

    bool fBuildingKind() const override { return true; }
    Kbuildable* makeKbuildablePlus(int n) override;
    // What a finished refinery of this kind makes: the refine unlock of level 0, or for the
    // Brickworks the resource the player chose for it.
    Kresource* getRefinedResource() const;
    // The refining kind whose first level unlocks the refining of the resource; none for a
    // resource no registered kind refines.
    static std::optional<BuildableLevel> getRefiningBuildingFromResource(const Kresource& kresource);

private:
    static void createCatalogue();
    static Kbuilding& add(std::unique_ptr<Kbuilding> kbuilding);
    static void wirePrerequisites();
    static void computeWholeCityCosts();
};
