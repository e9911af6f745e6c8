#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The four multiplier categories. A category's name is also the hub event its multiplier's
// setter raises, and achievements name categories to watch.
class Kmultipliercat {
public:
    static const Kmultipliercat Refining;
    static const Kmultipliercat Building;
    static const Kmultipliercat Mining;
    static const Kmultipliercat XP;

    // In definition order.
    static const std::vector<const Kmultipliercat*>& rg();
    static const Kmultipliercat* fromName(std::string_view name);

    Kmultipliercat(std::string nameIn, std::string key, std::function<double()> functionValueIn)
        : name(std::move(nameIn)), functionValue(std::move(functionValueIn)), _key(std::move(key)) {}

    std::string nameDisplay() const;

    const std::string name;
    // The category's lasting value, without a running power stone.
    const std::function<double()> functionValue;

private:
    std::string _key;
};
