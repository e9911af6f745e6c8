/*
 * Checks a save while it is being parsed, without keeping a tree: the parser calls `SaveSax` for
 * each token, and a false return stops it. Depth and the last key seen at levels 1 and 2 tell
 * where a value stands.
 */
#include "server/SaveCheck.h"

#include <string>

#include <nlohmann/json.hpp>

namespace gameserver {
namespace {

using json = nlohmann::json;

class SaveSax {
public:
    bool fForceServerLoad = false;
    double dtickPlayed = 0;

    bool null() { return value(); }
    bool boolean(bool b) {
        // In {"Player":{"fForceServerLoad":true}} the root is depth 1 and `Player` depth 2, so the
        // flag counts only directly inside `Player`, not in anything nested deeper.
        if (_fInPlayer && _depth == 2 && _keyPlayer == "fForceServerLoad") fForceServerLoad = b;
        return value();
    }
    bool number_integer(json::number_integer_t n) { return number(static_cast<double>(n)); }
    bool number_unsigned(json::number_unsigned_t n) { return number(static_cast<double>(n)); }
    bool number_float(json::number_float_t n, const json::string_t&) { return number(n); }
    bool string(json::string_t&) { return value(); }
    bool binary(json::binary_t&) { return value(); }
    bool start_object(std::size_t) {
        if (_depth == 1 && _keyRoot == "Player") _fInPlayer = true;
        return open();
    }
    bool end_object() {
        if (_depth == 2) _fInPlayer = false;
        --_depth;
        return true;
    }
    // At depth 0 the array would be the whole text, which is refused.
    bool start_array(std::size_t) { return _depth > 0 && open(); }
    bool end_array() {
        --_depth;
        return true;
    }
    bool key(json::string_t& k) {
        if (_depth == 1) _keyRoot = k;
        if (_depth == 2) _keyPlayer = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    int _depth = 0;
    bool _fInPlayer = false;
    std::string _keyRoot;
    std::string _keyPlayer;

    bool number(double n) {
        if (_fInPlayer && _depth == 2 && _keyPlayer == "dtickPlayed") dtickPlayed = n;
        return value();
    }
    // A bare value at the top is not a save.
    bool value() const { return _depth > 0; }
    // Level 256 still passes; opening level 257 stops the parse.
    bool open() { return ++_depth <= kMaxSaveDepth; }
};

}  // namespace

SaveCheck checkSave(std::string_view text) {
    SaveSax sax;
    SaveCheck check;
    check.fObject = json::sax_parse(text, &sax);
    // Fields may have been filled before a later error, so they count only if the whole text
    // parsed.
    check.fForceServerLoad = check.fObject && sax.fForceServerLoad;
    check.dtickPlayed = check.fObject ? sax.dtickPlayed : 0;
    return check;
}

}  // namespace gameserver
