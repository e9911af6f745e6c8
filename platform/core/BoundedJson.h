#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace plat {

// JSON from outside the program read with its nesting bounded. Copying, printing or freeing a tree
// takes a stack frame per level, so a text nested some ten thousand levels deep would end the
// program; the tree of such a text is never built, and the text is read once, in linear time.
struct BoundedJson {
    // As deep as the game server lets a save be; every file and save of the game stays far shallower.
    static constexpr int depthMax = 256;

    // The value of text; discarded when it is no JSON or nests deeper than depthMax, which
    // fTooDeep then tells apart.
    static nlohmann::json parse(std::string_view text, int depthMax, bool& fTooDeep);
};

}  // namespace plat
