#pragma once
#include <memory>
#include <string>

#include "app/LangH.h"
#include "data/building/AttrB.h"

// An action run on every tap of a finished building's scene, named by its function. The
// actions themselves come with the music hall and the casino; until then it only shows its line.
class AttrBClickAction : public AttrB {
public:
    AttrBClickAction(std::string function, std::string key) : stfunction(std::move(function)), _key(std::move(key)) {}

    const std::string stfunction;

    void trigger() override {}
    std::string getStDescriptor() const override { return LS(_key); }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }

private:
    std::string _key;
};
