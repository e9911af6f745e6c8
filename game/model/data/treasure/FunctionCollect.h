#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/treasure/Loot.h"

// The reward a secret map leads to: what granting it does, its picture and its caption.
class FunctionCollect {
public:
    using Action = std::function<void()>;
    using Picture = std::function<LootPicture()>;
    using Caption = std::function<std::string()>;

    FunctionCollect(std::string stid, Action action, Picture picture, Caption caption, double value = -1);

    // The Mineral Extractor becomes buildable.
    static FunctionCollect Extractor;
    static FunctionCollect Compass;
    static FunctionCollect Skull;
    static std::shared_ptr<FunctionCollect> createGems(double cGem);
    // The static reward of the id, a new gem reward of `value` stones, or none for an unknown id.
    static std::shared_ptr<FunctionCollect> create(const std::string& stid, double value);

    const std::string& stid() const { return _stid; }
    bool fGems() const { return _stid == "gems"; }
    // The number of Gem stones of a gem reward, -1 for the others.
    double value() const { return _value; }
    void functionCollect() const { _action(); }
    void functionDob(const Loot::PictureCallback& callback) const { callback(_picture()); }
    std::string stCollect() const { return _caption(); }

private:
    std::string _stid;
    Action _action;
    Picture _picture;
    Caption _caption;
    double _value;
};
