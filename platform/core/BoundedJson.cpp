#include "platform/core/BoundedJson.h"

namespace plat {

nlohmann::json BoundedJson::parse(std::string_view text, int depthMax, bool& fTooDeep) {
    fTooDeep = false;
    // The depth handed over counts the levels above the one that opens, from 0.
    auto bound = [&fTooDeep, depthMax](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool fOpens = event == nlohmann::json::parse_event_t::object_start ||
                            event == nlohmann::json::parse_event_t::array_start;
        if (fOpens && depth >= depthMax) fTooDeep = true;
        return !fTooDeep;
    };
    nlohmann::json value = nlohmann::json::parse(text, bound, false);
    if (fTooDeep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return value;
}

}  // namespace plat
