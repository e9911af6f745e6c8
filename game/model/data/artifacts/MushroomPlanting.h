#pragma once

class Building;
class Workable;

// The Magic Mushrooms' power: one use finishes, at no cost, the building level the main screen
// shows while it is not finished.
class MushroomPlanting {
public:
    enum class Result { Planted, NoUseLeft, NothingToPlant };

    // The building the mushrooms would finish on that screen's job, or none.
    static Building* plantable(Workable* workable);
    // Checks both, spends a use (written out with the save) and starts the free finish.
    static Result plant(Workable* workable);
};
