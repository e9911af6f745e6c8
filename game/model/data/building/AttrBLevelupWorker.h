#pragma once
#include "data/building/AttrB.h"

class Kworker;

// Worker levels: for one kind at once, or without a kind for the player to assign later.
class AttrBLevelupWorker : public AttrB {
public:
    explicit AttrBLevelupWorker(int cIn = 1, Kworker* kworkerIn = nullptr) : c(cIn), kworker(kworkerIn) {}

    int c;
    Kworker* kworker;

    void trigger() override;
    std::string getStDescriptor() const override;
    // Level-ups to assign later belong to no kind, so they show their text alone.
    std::optional<LootPicture> getIcon() const override {
        return kworker ? std::optional(LootPicture::worker(*kworker)) : std::nullopt;
    }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
