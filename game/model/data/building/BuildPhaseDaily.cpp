/*
 * Finds the level's daily benefit by type and passes its own record through the key "i".
 */
#include "data/building/BuildPhaseDaily.h"

#include "data/building/AttrBDaily.h"

// With several daily benefits the last one's record is kept; with none, nothing is saved.
std::optional<SaveObject> BuildPhaseDaily::save() const {
    std::optional<SaveObject> record;
    for (const auto& attrb : rgattrB)
        if (const auto* daily = dynamic_cast<const AttrBDaily*>(attrb.get())) record = SaveObject{{"i", daily->save()}};
    return record;
}

void BuildPhaseDaily::load(const SaveObject& record) {
    const auto it = record.find("i");
    if (it == record.end() || !it->is_object()) return;
    for (const auto& attrb : rgattrB)
        if (auto* daily = dynamic_cast<AttrBDaily*>(attrb.get())) daily->load(*it);
}
