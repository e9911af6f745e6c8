#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace drivertest {

// The first node of the driver's tree of that type (and name, when one is given), depth first;
// null when there is none.
inline const nlohmann::json* findNode(const nlohmann::json& node, const std::string& type, const std::string& name = "") {
    if (node.value("type", "") == type && (name.empty() || node.value("name", "") == name)) return &node;
    if (!node.contains("children")) return nullptr;
    for (const auto& child : node.at("children"))
        if (const auto* found = findNode(child, type, name)) return found;
    return nullptr;
}

inline bool fHasNode(const nlohmann::json& node, const std::string& type, const std::string& name = "") {
    return findNode(node, type, name) != nullptr;
}

// The command that taps the middle of a node's bounds on the stage.
inline std::string tapOn(const nlohmann::json& node) {
    const auto& b = node.at("bounds");
    return "tap " + std::to_string(b[0].get<double>() + b[2].get<double>() / 2) + " " +
           std::to_string(b[1].get<double>() + b[3].get<double>() / 2);
}

// The first value under the key anywhere in a JSON document (a save, say); null when there is none.
inline const nlohmann::json* findKey(const nlohmann::json& node, const std::string& key) {
    if (node.is_object()) {
        if (node.contains(key)) return &node.at(key);
        for (const auto& [name, child] : node.items())
            if (const auto* found = findKey(child, key)) return found;
    } else if (node.is_array()) {
        for (const auto& child : node)
            if (const auto* found = findKey(child, key)) return found;
    }
    return nullptr;
}

}  // namespace drivertest
