#pragma once
#include <memory>
#include <string>

#include "data/achievements/Cheevo.h"

// An event's achievement: its record carries its id, by which the event's manager finds it again.
class CheevoSpecial : public Cheevo {
public:
    CheevoSpecial(std::string name, std::shared_ptr<Condition> condition, RgAttrB rgattrB, std::string id);

    const std::string& id() const { return _id; }
    SaveObject getObjectSave() const override;

private:
    std::string _id;
};
