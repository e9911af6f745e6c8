#pragma once
// Finding what is shown in the driver's tree, without a test framework, for the tests and the
// benchmarks that play the screen catalogue.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DriverHarness.h"
#include "DriverTree.h"

namespace drivertest {

// The texts on the game's screen now.
inline std::vector<std::string> textsOf(ChildDriver& game) {
    std::vector<std::string> texts;
    if (auto answer = game.ask("texts"))
        for (const auto& text : answer->at("texts")) texts.push_back(text.get<std::string>());
    return texts;
}

inline bool fShows(ChildDriver& game, const std::string& text) {
    const auto texts = textsOf(game);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

inline nlohmann::json treeOf(ChildDriver& game) {
    auto tree = game.ask("tree");
    return tree ? std::move(tree->at("tree")) : nlohmann::json::object({{"children", nlohmann::json::array()}});
}

// The first shown node that fits, depth first: hidden nodes and all they hold are skipped.
inline const nlohmann::json* shownNode(const nlohmann::json& node, const std::function<bool(const nlohmann::json&)>& fWanted) {
    if (!node.value("visible", true)) return nullptr;
    if (fWanted(node)) return &node;
    if (!node.contains("children")) return nullptr;
    for (const auto& child : node.at("children"))
        if (const auto* found = shownNode(child, fWanted)) return found;
    return nullptr;
}

inline const nlohmann::json* shownOfType(const nlohmann::json& root, const std::string& type, const std::string& name = "") {
    return shownNode(root, [&](const nlohmann::json& node) {
        return node.value("type", "") == type && (name.empty() || node.value("name", "") == name);
    });
}

// Of the shown nodes of those types, the type of the one drawn last: what lies on top.
inline std::string drawnOnTop(const nlohmann::json& root, const std::vector<std::string>& types) {
    std::string top;
    shownNode(root, [&](const nlohmann::json& node) {
        const std::string type = node.value("type", "");
        if (std::find(types.begin(), types.end(), type) != types.end()) top = type;
        return false;
    });
    return top;
}

inline const nlohmann::json* shownWithText(const nlohmann::json& root, const std::string& text) {
    return shownNode(root, [&text](const nlohmann::json& node) { return node.value("text", "") == text; });
}

// The shown node of the type (and name) that shares the nearest holder with a shown text, as a
// row's button goes with the row's label; the first such node without a text.
inline const nlohmann::json* shownNear(const nlohmann::json& root, const std::string& type, const std::string& name, const std::string& text) {
    const auto* found = shownOfType(root, type, name);
    if (text.empty() || !found) return found;
    if (!shownWithText(root, text)) return nullptr;
    for (const auto& child : root.at("children")) {
        if (const auto* inner = child.contains("children") && child.value("visible", true) ? shownNear(child, type, name, text) : nullptr)
            return inner;
    }
    return found;
}

// The line with each "@TYPE/NAME" or "@TYPE/NAME[TEXT]" in it put as the middle of that shown
// node (see shownNear), "X Y", for the lines that tap or drag on what stands at no fixed point;
// none while one is not shown.
inline std::optional<std::string> atShownNodes(ChildDriver& game, std::string line) {
    if (line.find('@') == std::string::npos) return line;
    const nlohmann::json tree = treeOf(game);
    for (auto at = line.find('@'); at != std::string::npos; at = line.find('@', at)) {
        auto end = std::min(line.find(' ', at), line.size());
        std::string text;
        if (const auto open = line.find('[', at); open < end) {
            end = std::min(line.find(']', open), line.size());
            text = line.substr(open + 1, end - open - 1);
            end = std::min(end + 1, line.size());
        }
        std::string node = line.substr(at + 1, end - at - 1);
        node = node.substr(0, node.find('['));
        const auto slash = node.find('/');
        const auto* shown = shownNear(tree, node.substr(0, slash), slash == std::string::npos ? "" : node.substr(slash + 1), text);
        if (!shown) return std::nullopt;
        const std::string middle = tapOn(*shown).substr(4);
        line.replace(at, end - at, middle);
        at += middle.size();
    }
    return line;
}

}  // namespace drivertest
