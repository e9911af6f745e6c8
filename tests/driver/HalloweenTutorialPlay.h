#pragma once
// The Gravenwick first run's tutorial followed as a first-time player follows it: the mascot's
// dialogs read and closed, the monster on show tapped while no arrow stands, and what the one
// arrow points at tapped when it shows, from the first screen to the Pixie Sticks that end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"

namespace drivertest::halloween::tutorial {

inline nlohmann::json eventTutorialOf(ChildDriver& game) {
    const auto answer = game.ask("tutorial");
    EXPECT_TRUE(answer && answer->contains("event")) << (answer ? answer->dump() : "no answer");
    return answer && answer->contains("event") ? answer->at("event") : nlohmann::json::object();
}

inline double gameMs(ChildDriver& game) {
    const auto answer = game.ask("tutorial");
    return answer ? answer->value("t", 0.0) : 0;
}

struct Point {
    double x = 0, y = 0;
};

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    bool fHolds(const Point& p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

inline bool fSameBox(const Box& a, const Box& b) {
    return std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5 && std::abs(a.w - b.w) < 0.5 && std::abs(a.h - b.h) < 0.5;
}

inline Box boxOf(const nlohmann::json& bounds) {
    return {bounds[0].get<double>(), bounds[1].get<double>(), bounds[2].get<double>(), bounds[3].get<double>()};
}

// What can take a player's tap: shown, touchable down from the stage, a button or a check box.
inline bool fTappable(const nlohmann::json& node) {
    const std::string type = node.value("type", "");
    return type.find("Button") != std::string::npos || type == "CheckBox";
}

inline void collectTappable(const nlohmann::json& node, std::vector<const nlohmann::json*>& found) {
    if (!node.value("visible", true) || !node.value("touchable", true)) return;
    if (fTappable(node) && node.contains("bounds")) found.push_back(&node);
    if (node.contains("children"))
        for (const auto& child : node.at("children")) collectTappable(child, found);
}

// The control the arrow points at, as a person reads it: the arrow's picture points up unturned;
// from its tip on along its way, the first tappable thing met that the arrow does not lie on, the
// smallest where several overlap.
inline const nlohmann::json* pointedAt(const nlohmann::json& tree, const nlohmann::json& arrow) {
    const Box box = boxOf(arrow.at("bounds"));
    const double rotation = arrow.value("rotation", 0.0);
    const Point way{std::sin(rotation), -std::cos(rotation)};
    const double halfLength = (std::abs(way.x) * box.w + std::abs(way.y) * box.h) / 2;
    const Point middle{box.x + box.w / 2, box.y + box.h / 2};
    std::vector<const nlohmann::json*> tappable;
    collectTappable(tree, tappable);
    // What the arrow lies on without holding it is passed over; a row holding its arrow is not.
    std::erase_if(tappable, [&](const nlohmann::json* node) {
        return boxOf(node->at("bounds")).fHolds(middle) && !shownNode(*node, [&](const nlohmann::json& inner) {
            return inner.contains("bounds") && fSameBox(boxOf(inner.at("bounds")), box);
        });
    });
    for (double along = halfLength; along <= 4 * halfLength; along += 4) {
        const Point p{middle.x + way.x * along, middle.y + way.y * along};
        const nlohmann::json* smallest = nullptr;
        double areaSmallest = 0;
        for (const auto* node : tappable) {
            const Box b = boxOf(node->at("bounds"));
            if (!b.fHolds(p) || (smallest && b.w * b.h >= areaSmallest)) continue;
            smallest = node, areaSmallest = b.w * b.h;
        }
        if (smallest) return smallest;
    }
    return nullptr;
}

inline std::string nameOf(const nlohmann::json& node) {
    std::string name = node.value("type", "") + "/" + node.value("name", "");
    if (const auto* text = shownNode(node, [](const nlohmann::json& n) { return !n.value("text", "").empty(); }))
        name += "[" + text->value("text", "") + "]";
    return name;
}

// How a person takes the steps: the game seconds spent looking at what the arrow points at before
// tapping it, those spent reading a dialog before closing it, and a real pause before each.
struct Pace {
    double secondsLook = 0.333;
    double secondsRead = 0.333;
    std::chrono::milliseconds realPause{0};
};

inline void PrintTo(const Pace& pace, std::ostream* os) {
    *os << pace.secondsLook << " s looking, " << pace.secondsRead << " s reading, " << pace.realPause.count() << " ms thinking";
}

// What the player met on the way: the controls tapped at the arrow's word, the mascot's lines.
struct Journey {
    std::vector<std::string> rgtapped;
    std::set<std::string> rglines;
    bool fEnded = false;
};

inline bool fTapped(const Journey& journey, const std::string& part) {
    for (const std::string& tapped : journey.rgtapped)
        if (tapped.find(part) != std::string::npos) return true;
    return false;
}

// The mascot's dialog, which a person reads and closes before going on; its Okay once shown.
inline const nlohmann::json* closingButton(const nlohmann::json& tree, const nlohmann::json*& dialog) {
    dialog = shownOfType(tree, "DlgSpecialEvent");
    if (dialog) return shownWithText(*dialog, "OKAY");
    return nullptr;
}

// The OK of another dialog on show, one that tells what the player got: a person closes it.
inline const nlohmann::json* okayOfDialog(const nlohmann::json& tree) {
    const auto* dialog = shownNode(tree, [](const nlohmann::json& node) {
        return node.value("type", "").starts_with("Dlg") && node.value("touchable", true);
    });
    if (!dialog) return nullptr;
    return shownNode(*dialog, [](const nlohmann::json& node) {
        return node.value("type", "") == "Button" && shownWithText(node, "OK");
    });
}

inline void readLines(const nlohmann::json& node, std::set<std::string>& lines) {
    if (!node.value("visible", true)) return;
    if (const std::string text = node.value("text", ""); text.size() > 8) lines.insert(text);
    if (node.contains("children"))
        for (const auto& child : node.at("children")) readLines(child, lines);
}

// Plays from the first screen until the event's tutorial ends. A stretch with nothing to do but
// tap the monster may take minutes of play, never ten; a control the arrow points at that takes a
// tap without the arrow moving on is tapped again a few times, as a player would, then a fault.
inline Journey followTheEventArrow(ChildDriver& game, const Pace& pace) {
    Journey journey;
    std::string pointedLast;
    int cTapSameTarget = 0;
    // Since when the arrow shown points at nothing; -1 while it points at something.
    double tAimless = -1;
    bool fAimlessTold = false;
    double tProgress = gameMs(game);
    for (int i = 0; i < 20000; ++i) {
        const nlohmann::json event = eventTutorialOf(game);
        const nlohmann::json tree = treeOf(game);
        if (const auto* dialog = shownOfType(tree, "DlgSpecialEvent")) readLines(*dialog, journey.rglines);
        if (!event.value("running", false) && !journey.rglines.empty()) {
            journey.fEnded = true;
            return journey;
        }
        const double t = gameMs(game);
        if (t - tProgress > 10 * 60 * 1000) {
            ADD_FAILURE() << "nothing moved on for ten minutes of play after " << pointedLast << ": " << event.dump();
            return journey;
        }
        const nlohmann::json* dialog = nullptr;
        if (const auto* okay = closingButton(tree, dialog)) {
            if (!game.ask("wait " + std::to_string(pace.secondsRead))) break;
            std::this_thread::sleep_for(pace.realPause);
            if (!game.ask(tapOn(*okay)) || !game.ask("wait 0.5")) break;
            tProgress = gameMs(game);
            continue;
        }
        if (dialog) {
            if (!game.ask("wait 0.5")) break;
            continue;
        }
        const nlohmann::json* target = event.at("arrow").is_object() ? pointedAt(tree, event.at("arrow")) : nullptr;
        // An arrow may stand a moment before what it points at has slid in; longer, it points at nothing.
        if (target || !event.at("arrow").is_object()) tAimless = -1;
        else if (tAimless < 0) tAimless = t;
        else if (t - tAimless > 3000 && !fAimlessTold) {
            ADD_FAILURE() << "the arrow points at nothing a player can tap: " << event.dump();
            fAimlessTold = true;
        }
        if (target) {
            const std::string name = nameOf(*target);
            cTapSameTarget = name == pointedLast ? cTapSameTarget + 1 : 0;
            if (cTapSameTarget > 5) {
                ADD_FAILURE() << "the arrow points at " << name << ", whose taps reach nothing: " << event.dump();
                return journey;
            }
            if (cTapSameTarget == 0) tProgress = t;
            pointedLast = name;
            // The person looks, then taps where the control stands now.
            if (!game.ask("wait " + std::to_string(pace.secondsLook))) break;
            std::this_thread::sleep_for(pace.realPause);
            const nlohmann::json treeLater = treeOf(game);
            const nlohmann::json eventLater = eventTutorialOf(game);
            const auto* later = eventLater.at("arrow").is_object() ? pointedAt(treeLater, eventLater.at("arrow")) : nullptr;
            const std::string tap = tapOn(later && nameOf(*later) == name ? *later : *target);
            if (!game.ask(tap) || !game.ask("wait 1")) break;
            if (cTapSameTarget == 0) journey.rgtapped.push_back(name);
            continue;
        }
        if (const auto* okay = okayOfDialog(tree)) {
            if (!game.ask("wait " + std::to_string(pace.secondsRead))) break;
            if (!game.ask(tapOn(*okay)) || !game.ask("wait 0.5")) break;
            continue;
        }
        // No arrow, or one pointing at nothing yet (a menu still sliding in): the monster on show
        // takes the taps, three a second.
        if (shownOfType(tree, "Sprite", "touchArea")) {
            if (!game.ask("tap-node Sprite touchArea")) break;
        }
        if (!game.ask("wait 0.333")) break;
    }
    ADD_FAILURE() << "the game stopped answering, or the tutorial never ended; last pointed at " << pointedLast;
    return journey;
}

}  // namespace drivertest::halloween::tutorial
