/*
 * Owns an event's achievements and keeps a short list of the ones the player works on now.
 * Construction, reset() and loadFromSave() all end in setupCurrent(), which rebuilds that list
 * from the collected flags. Saved records are matched by id, and checkObject() has to accept them
 * before loadFromSave() reads them.
 */
#include "special/CheevoManSpecial.h"

#include <set>
#include <stdexcept>

#include "data/achievements/Condition.h"

CheevoManSpecial::CheevoManSpecial(std::vector<std::unique_ptr<CheevoSpecial>> rg, int cMaxCurrent, bool fSaveAll)
    : _rg(std::move(rg)), _cMaxCurrent(cMaxCurrent), _fSaveAll(fSaveAll) {
    std::set<std::string> ids;
    // A repeated id would leave the later achievement out of fromId()'s reach, so its record would
    // be applied to the earlier one.
    for (const auto& cheevo : _rg)
        if (!ids.insert(cheevo->id()).second) throw std::invalid_argument("Two same ids " + cheevo->id());
    setupCurrent();
}

CheevoSpecial* CheevoManSpecial::fromId(const std::string& id) const {
    for (const auto& cheevo : _rg)
        if (cheevo->id() == id) return cheevo.get();
    return nullptr;
}

void CheevoManSpecial::setupCurrent() {
    // The list holds plain pointers into _rg, which owns the achievements and keeps them for the
    // manager's life.
    _rgCurrent.clear();
    for (const auto& cheevo : _rg) {
        if (static_cast<int>(_rgCurrent.size()) >= _cMaxCurrent) break;
        // Only collecting frees a place; a completed achievement keeps its own until then. With
        // five achievements, a limit of 3 and the first collected, the second to fourth are
        // current.
        if (cheevo->fCollected()) continue;
        _rgCurrent.push_back(cheevo.get());
        // A condition that already holds completes its achievement at once, so there is nothing
        // left to listen for.
        if (cheevo->condition()->fAlreadyCompleted()) cheevo->setFCompleted(true);
        else if (!cheevo->fCompleted()) cheevo->condition()->beginListeners();
    }
}

void CheevoManSpecial::reset(bool fFullReset) {
    if (fFullReset) {
        for (const auto& cheevo : _rg) {
            cheevo->reset();
            cheevo->condition()->stopListeners();
        }
    }
    setupCurrent();
}

SaveObject CheevoManSpecial::getObjectSave() const {
    SaveObject records = SaveObject::array();
    for (const auto& cheevo : _rg)
        if (_fSaveAll || cheevo->fCompleted() || cheevo->fCollected()) records.push_back(cheevo->getObjectSave());
    return records;
}

std::string CheevoManSpecial::checkObject(const SaveObject& records) {
    if (!records.is_array()) return "cheevo is not a list";
    for (const auto& record : records) {
        if (!record.is_object()) return "cheevo holds a record that is no map";
        const auto id = record.find("id");
        if (id == record.end() || !id->is_string()) return "cheevo holds a record without its id";
        // Either flag may be absent; only one of the wrong type is refused.
        for (const char* flag : {"fCol", "fCom"}) {
            const auto it = record.find(flag);
            if (it != record.end() && !it->is_boolean()) return "cheevo " + id->get<std::string>() + ": " + flag + " is no flag";
        }
    }
    return {};
}

void CheevoManSpecial::loadFromSave(const SaveObject& records) {
    // Achievements without a record must end up open, since getObjectSave() may leave open ones
    // out.
    for (const auto& cheevo : _rg) cheevo->reset();
    for (const auto& record : records)
        if (CheevoSpecial* cheevo = fromId(record.at("id").get<std::string>())) cheevo->setSaveData(record);
    setupCurrent();
}
