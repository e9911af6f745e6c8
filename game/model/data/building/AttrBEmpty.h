#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/building/AttrB.h"

// Only a text for the level's description; an empty one lists nothing.
class AttrBEmpty : public AttrB {
public:
    using Setter = std::function<void(const std::string&)>;
    // A text known only later (once the settings load) comes through the setter handed to
    // functionText at once; every call of it replaces the text.
    explicit AttrBEmpty(std::string text, const std::function<void(Setter)>& functionText = nullptr);

    void trigger() override {}
    std::string getStDescriptor() const override { return *_text; }
    // The text followed by the shown new-game-plus level in roman numerals.
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;

private:
    // Shared with the setter, which may outlive the benefit.
    std::shared_ptr<std::string> _text;
};
