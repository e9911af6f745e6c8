/*
 * Defines the abilities; rg() points at these same objects, not copies.
 */
#include "data/Kability.h"

Kability Kability::IronFind("IronFind");
Kability Kability::MarbleFind("MarbleFind");

const std::vector<Kability*>& Kability::rg() {
    static const std::vector<Kability*> list{&IronFind, &MarbleFind};
    return list;
}
