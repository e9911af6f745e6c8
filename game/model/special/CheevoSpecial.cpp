/*
 * Extends the base achievement's saved record with the id that CheevoManSpecial::loadFromSave()
 * uses to find the achievement again.
 */
#include "special/CheevoSpecial.h"

CheevoSpecial::CheevoSpecial(std::string name, std::shared_ptr<Condition> condition, RgAttrB rgattrB, std::string id)
    : Cheevo(std::move(name), std::move(condition), std::move(rgattrB)), _id(std::move(id)) {}

SaveObject CheevoSpecial::getObjectSave() const {
    SaveObject record = Cheevo::getObjectSave();
    record["id"] = _id;
    return record;
}
