#pragma once

class Kmonster;
class KspriteBackground;
class SpecialDataHalloween;

// The event's backgrounds as scene background rows: one per entry of the event data's list, made
// on first use and kept for the run as the game's own rows are. A row is stretched over the stage
// and lifted by its entry's offset in layout units, so at every asset scale the same share of the
// picture goes under the HUD's bottom bar.
class HalloweenBackgrounds {
public:
    // The row of entry index; the city's mine row for the mine's index or one outside the list.
    static KspriteBackground& row(const SpecialDataHalloween& data, int index);
    // The row of the monster's fight.
    static KspriteBackground& rowOf(const SpecialDataHalloween& data, const Kmonster& kmonster);
};
