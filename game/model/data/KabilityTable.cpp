// The abilities that building levels unlock, in the order of their list.
#include "data/Kability.h"

Kability Kability::CityExplore("kability.cityexplore");
Kability Kability::TreasureMap("kability.treasuremap");
Kability Kability::CityPlunder("kability.cityplunder");
Kability Kability::ClayRefine("kability.clayrefine");
Kability Kability::SpecialBuildings("kability.specialbuildings");
Kability Kability::IronFind("kability.ironfind");
Kability Kability::MarbleFind("kability.marblefind");
Kability Kability::TimeStones("kability.timestones");
