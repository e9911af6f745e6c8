#pragma once

class Building;
class Kbuildable;

// A building bought from the build road, kept by the player. A ship kind always makes a Ship at
// its first level, in the player's ships, so it can sail once finished; any other kind a building
// at the level, in the player's buildings.
Building& placeBuilding(Kbuildable& kbuildable, int level);
