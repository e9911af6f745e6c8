#pragma once
#include "data/building/AttrB.h"

class Kartifact;

// An artifact; one already owned is handed to its own collect rule again.
class AttrBArtifact : public AttrB {
public:
    explicit AttrBArtifact(Kartifact& kartifactIn) : kartifact(kartifactIn) {}

    Kartifact& kartifact;

    void trigger() override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::artifact(kartifact); }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
