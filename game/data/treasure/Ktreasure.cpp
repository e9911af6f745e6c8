#include "data/treasure/Ktreasure.h"

#include "app/LangH.h"

Ktreasure Ktreasure::Bronze("ktreasure.common");
Ktreasure Ktreasure::Silver("ktreasure.rare");
Ktreasure Ktreasure::Gold("ktreasure.grand");
Ktreasure Ktreasure::Majestic("ktreasure.majestic");

const std::vector<Ktreasure*>& Ktreasure::rg() {
    static const std::vector<Ktreasure*> list{&Bronze, &Silver, &Gold, &Majestic};
    return list;
}

std::string Ktreasure::nameDisplay() const { return LS(_key); }
