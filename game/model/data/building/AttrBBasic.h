#pragma once
#include <functional>
#include <string>

#include "data/building/AttrB.h"

// A benefit made of a text and what triggering does; a text callback, when given, keeps the
// text current.
class AttrBBasic : public AttrB {
public:
    AttrBBasic(std::string desc, std::function<void()> functionTrigger,
               std::function<std::string()> functionDesc = nullptr)
        : _desc(std::move(desc)), _functionTrigger(std::move(functionTrigger)), _functionDesc(std::move(functionDesc)) {}

    void trigger() override {
        if (_functionTrigger) _functionTrigger();
    }
    std::string getStDescriptor() const override { return _functionDesc ? _functionDesc() : _desc; }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }

private:
    std::string _desc;
    std::function<void()> _functionTrigger;
    std::function<std::string()> _functionDesc;
};
