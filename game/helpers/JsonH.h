#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

// JSON from outside the game (the stored save, the game server's replies) read with its nesting
// bounded. Copying or printing a tree takes a stack frame per level, so a text nested some ten
// thousand levels deep would end the game, at every start if it is the save; the tree of such a
// text is never built.
class JsonH {
public:
    // As deep as the game server lets a save be; the game's own saves stay a few levels deep.
    static constexpr int depthMax = 256;

    // The value of text; discarded when it is no JSON or nests deeper than depthMax.
    template <class Json = nlohmann::json>
    static Json parse(std::string_view text) {
        bool fTooDeep = false;
        // The depth handed over counts the levels above the one that opens, from 0.
        auto bound = [&fTooDeep](int depth, typename Json::parse_event_t event, Json&) {
            const bool fOpens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
            if (fOpens && depth >= depthMax) fTooDeep = true;
            return !fTooDeep;
        };
        Json value = Json::parse(text, bound, false);
        if (fTooDeep) return Json(Json::value_t::discarded);
        return value;
    }
};
