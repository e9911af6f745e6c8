#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "special/CheevoSpecial.h"

// An event's achievements and the few current ones: the earliest not yet collected. Records pair
// with the achievements by id, so the ids of one event are all different.
class CheevoManSpecial {
public:
    // Throws std::invalid_argument "Two same ids " and the id when an id repeats.
    explicit CheevoManSpecial(std::vector<std::unique_ptr<CheevoSpecial>> rg, int cMaxCurrent = 3, bool fSaveAll = false);

    const std::vector<std::unique_ptr<CheevoSpecial>>& rg() const { return _rg; }
    const std::vector<CheevoSpecial*>& rgCurrent() const { return _rgCurrent; }
    CheevoSpecial* fromId(const std::string& id) const;

    // A full reset opens every achievement again and stops their conditions listening; then the
    // current ones are chosen again.
    void reset(bool fFullReset);
    // The records of the achievements completed or collected, or of all with fSaveAll.
    SaveObject getObjectSave() const;
    // Why records cannot be read ("" when they can).
    static std::string checkObject(const SaveObject& records);
    // Applies checked records by id over open achievements; a record of no known id is left out.
    void loadFromSave(const SaveObject& records);

private:
    void setupCurrent();

    std::vector<std::unique_ptr<CheevoSpecial>> _rg;
    int _cMaxCurrent;
    bool _fSaveAll;
    std::vector<CheevoSpecial*> _rgCurrent;
};
