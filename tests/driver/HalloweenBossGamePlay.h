#pragma once
// What the driver tests of the bosses' mini games share: the boxes of shown nodes, a wait for a
// node to show, and the drag that steers a game sideways.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HalloweenPlay.h"

namespace drivertest::halloween {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
};

inline std::optional<Box> boxOfNode(const nlohmann::json* node) {
    if (!node || !node->value("bounds", nlohmann::json()).is_array()) return std::nullopt;
    const auto& b = node->at("bounds");
    return Box{b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

inline std::optional<Box> boxOf(const nlohmann::json& tree, const std::string& type, const std::string& name = "") {
    return boxOfNode(shownOfType(tree, type, name));
}

// Every shown node of the type and name, in drawing order.
inline void collectShown(const nlohmann::json& node, const std::string& type, const std::string& name, std::vector<Box>& found) {
    if (!node.value("visible", true)) return;
    if (node.value("type", "") == type && node.value("name", "") == name)
        if (const auto box = boxOfNode(&node)) found.push_back(*box);
    if (node.contains("children"))
        for (const auto& child : node.at("children")) collectShown(child, type, name, found);
}

// Steps until the shown tree holds a node of the type (and name), at most the steps of 0.2 s.
inline bool waitForShown(ChildDriver& game, const std::string& type, const std::string& name = "", int cStep = 150) {
    for (int i = 0; i < cStep; ++i) {
        if (shownOfType(treeOf(game), type, name)) return true;
        ask(game, "wait 0.2");
    }
    return false;
}

inline std::string dragCommand(double x1, double y1, double x2, double y2) {
    return "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2);
}

// Drags sideways across the stage's upper part, from a tenth of its width in from the side away
// from the target, by how far the shown tree says the steered piece stands from its target (none
// while either is not shown), step by step, until fDone holds for the shown tree; whether it did
// within a minute of play.
inline bool steerUntil(ChildDriver& game, double widthStage, double yDrag,
                       const std::function<std::optional<double>(const nlohmann::json&)>& dxToTarget,
                       const std::function<bool(const nlohmann::json&)>& fDone) {
    for (int i = 0; i < 1200; ++i) {
        const nlohmann::json tree = treeOf(game);
        if (fDone(tree)) return true;
        if (const std::optional<double> dx = dxToTarget(tree); dx && std::abs(*dx) > 2) {
            const double xFrom = *dx > 0 ? widthStage * 0.1 : widthStage * 0.9;
            ask(game, dragCommand(xFrom, yDrag, xFrom + *dx, yDrag));
        }
        ask(game, "wait 0.05");
    }
    return false;
}

}  // namespace drivertest::halloween
