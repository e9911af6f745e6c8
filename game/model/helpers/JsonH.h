#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/Savable.h"

// JSON from outside the game (the stored save, the game server's replies) read with its nesting
// bounded. Copying or printing a tree takes a stack frame per level, so a text nested some ten
// thousand levels deep would end the game, at every start if it is the save; the tree of such a
// text is never built.
class JsonH {
public:
    // As deep as the game server lets a save be; the game's own saves stay a few levels deep.
    static constexpr int depthMax = 256;

    // The value of text; discarded when it is no JSON or nests deeper than depthMax. A save
    // object keeps its keys in their order, read in time linear in the text: the map's own
    // insertion looks through every key before it, which made a list of 30,000 records take
    // seconds. A key given twice takes its last value, in the place of its first.
    template <class Json = nlohmann::json>
    static Json parse(std::string_view text) {
        if constexpr (std::is_same_v<Json, SaveObject>) {
            return parseOrdered(text);
        } else {
            bool fTooDeep = false;
            // The depth handed over counts the levels above the one that opens, from 0.
            auto bound = [&fTooDeep](int depth, typename Json::parse_event_t event, Json&) {
                const bool fOpens =
                    event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
                if (fOpens && depth >= depthMax) fTooDeep = true;
                return !fTooDeep;
            };
            Json value = Json::parse(text, bound, false);
            if (fTooDeep) return Json(Json::value_t::discarded);
            return value;
        }
    }

    // Adds a key the object does not hold yet at its end, without looking through the keys
    // before it, so a list kept as a map keyed by index is written in linear time.
    static void appendNew(SaveObject& object, std::string key, SaveObject value);

    // Key comparisons the save-object reader has made in this run: they grow with the number of
    // keys read, not with its square.
    static std::size_t cKeyCompared();

private:
    static SaveObject parseOrdered(std::string_view text);
};
