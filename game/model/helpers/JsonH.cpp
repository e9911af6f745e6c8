#include "helpers/JsonH.h"

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

std::size_t g_cKeyCompared = 0;

// Builds a save object from the parser's events. An object's keys are looked up by a scan
// while it has few, and through a hash index once it has more, so every key costs about the
// same however many came before it.
class OrderedBuilder {
public:
    using Json = SaveObject;

    bool null() { return place(Json(nullptr)); }
    bool boolean(bool value) { return place(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return place(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return place(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return place(Json(value)); }
    bool string(Json::string_t& value) { return place(Json(std::move(value))); }
    // JSON text holds no binary values.
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& key) {
        Open& top = _open.back();
        auto& members = top.value->get_ref<Json::object_t&>();
        if (const std::size_t found = find(top, key); found != kNone) {
            _member = &members.begin()[static_cast<std::ptrdiff_t>(found)].second;
            return true;
        }
        if (!top.index.empty()) top.index.emplace(key, members.size());
        members.emplace_back(std::move(key), nullptr);
        _member = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool fTooDeep() const { return _fTooDeep; }
    Json take() { return std::move(_root); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Objects up to this many keys are scanned; the records of a save have fewer.
    static constexpr std::size_t kScanMax = 16;

    struct Open {
        Json* value;
        // Key to place, made when the object outgrows a scan.
        std::unordered_map<std::string, std::size_t> index;
    };

    static std::size_t find(Open& top, const std::string& key) {
        const auto& members = top.value->get_ref<const Json::object_t&>();
        if (members.size() <= kScanMax) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                ++g_cKeyCompared;
                if (members.begin()[static_cast<std::ptrdiff_t>(i)].first == key) return i;
            }
            if (members.size() == kScanMax)
                for (std::size_t i = 0; i < members.size(); ++i)
                    top.index.emplace(members.begin()[static_cast<std::ptrdiff_t>(i)].first, i);
            return kNone;
        }
        ++g_cKeyCompared;
        const auto it = top.index.find(key);
        return it == top.index.end() ? kNone : it->second;
    }

    // Where the next value goes: the top, an array's end or the member just named.
    Json* place(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& top = *_open.back().value;
        if (top.is_array()) {
            auto& items = top.get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *_member = std::move(value);
        return _member;
    }

    bool open(Json empty) {
        // The levels already open are the ones above this one.
        if (static_cast<int>(_open.size()) >= JsonH::depthMax) {
            _fTooDeep = true;
            return false;
        }
        _open.push_back({place(std::move(empty)), {}});
        return true;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Open> _open;
    Json* _member = nullptr;
    bool _fTooDeep = false;
};

}  // namespace

SaveObject JsonH::parseOrdered(std::string_view text) {
    OrderedBuilder builder;
    if (!SaveObject::sax_parse(text, &builder) || builder.fTooDeep()) return SaveObject(SaveObject::value_t::discarded);
    return builder.take();
}

void JsonH::appendNew(SaveObject& object, std::string key, SaveObject value) {
    if (!object.is_object()) object = SaveObject::object();
    object.get_ref<SaveObject::object_t&>().emplace_back(std::move(key), std::move(value));
}

std::size_t JsonH::cKeyCompared() { return g_cKeyCompared; }
