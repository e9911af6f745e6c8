#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/Savable.h"

// What a key of a save record may hold. A JSON copy of the save holds no infinity, so a number
// may also be null, which reads as the largest amount.
enum class SaveKind { Number, Integer, Flag, Text };

// The groups of numbers a save holds, each with the range a loaded value may take. This one table
// bounds every numeric field of the save: a value outside its group's range can only come from a
// broken or forged save (a negative capacity, a multiplier below none, more stones than the game
// counts). A group that clamps takes the nearest value in range, as an amount below none reads as
// none; any other refuses the record, naming the key, so the load reports it and changes nothing.
enum class SaveGroup {
    Amount,      // a resource held, paid or totalled
    Capacity,    // the most a pool or a supply holds
    Multiplier,  // what a gain or a speed is multiplied by
    Rate,        // what comes per second or per click
    Tally,       // how often something was done, which can grow past any int
    Count,       // how many of something are held or left, kept as an int
    Duration,    // milliseconds: a time played, waited or left
    Distance,    // meters
};

struct SaveRange {
    SaveGroup group;
    double min;
    double max;
    bool fClamp;
};

namespace save_ranges {
inline constexpr double kLargest = std::numeric_limits<double>::max();
// Ten thousand years: no timer of the game runs longer.
inline constexpr double kDurationMax = 10'000 * 365.25 * 86'400'000;
inline constexpr SaveRange kTable[] = {
    {SaveGroup::Amount, 0, kLargest, true},
    {SaveGroup::Capacity, 0, kLargest, false},
    {SaveGroup::Multiplier, 0, kLargest, false},
    {SaveGroup::Rate, 0, kLargest, false},
    {SaveGroup::Tally, 0, kLargest, false},
    {SaveGroup::Count, 0, std::numeric_limits<int>::max(), false},
    {SaveGroup::Duration, 0, kDurationMax, false},
    {SaveGroup::Distance, 0, kLargest, false},
};

constexpr bool fOneRowPerGroupInOrder() {
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (static_cast<std::size_t>(kTable[i].group) != i) return false;
    return std::size(kTable) == static_cast<std::size_t>(SaveGroup::Distance) + 1;
}
static_assert(fOneRowPerGroupInOrder(), "one row per group, in the order of the groups");
}  // namespace save_ranges

constexpr const SaveRange& saveRange(SaveGroup group) { return save_ranges::kTable[static_cast<std::size_t>(group)]; }

// A loaded number taken as the nearest in its group's range, for a record read by hand whose
// check let it through.
inline double clampToGroup(double value, SaveGroup group) {
    const SaveRange& range = saveRange(group);
    return std::clamp(value, range.min, range.max);
}

// A save record described once, as a table of fields: each field names its key, what the key may
// hold, how the owner's value is written and how a loaded value is taken. The one table writes
// the record, checks a loaded record whole and then reads it, so a record that is refused
// changes nothing and no key is spelled twice.
template <class Owner>
class SaveFields {
public:
    struct Field {
        std::string key;
        SaveKind kind = SaveKind::Number;
        // None leaves the key out of this record.
        std::function<std::optional<SaveObject>(const Owner&)> write;
        // Takes a checked value; unset for a key that is written for others and never read back.
        std::function<void(Owner&, const SaveObject&)> read;
        double min = -std::numeric_limits<double>::infinity();
        double max = std::numeric_limits<double>::infinity();
        // A number out of [min, max] is taken as the nearest in range instead of refused.
        bool fClamp = false;
        bool fNullAllowed = false;
        bool fNullKeeps = false;
        bool fRequired = false;
        // What a missing key reads as; none keeps the owner's value.
        std::optional<SaveObject> fallback;

        Field missingReads(SaveObject value) && {
            fallback = std::move(value);
            return std::move(*this);
        }
        Field required() && {
            fRequired = true;
            return std::move(*this);
        }
        Field atLeast(double value) && {
            min = value;
            return std::move(*this);
        }
        // Bounds the number by its group's range.
        Field in(SaveGroup group) && {
            const SaveRange& range = saveRange(group);
            min = range.min;
            max = range.max;
            fClamp = range.fClamp;
            return std::move(*this);
        }
        Field nullAllowed() && {
            fNullAllowed = true;
            return std::move(*this);
        }
        // A number that is null keeps the owner's value instead of reading as the largest amount.
        Field nullKeeps() && {
            fNullAllowed = true;
            fNullKeeps = true;
            return std::move(*this);
        }
        Field nullRefused() && {
            fNullAllowed = false;
            return std::move(*this);
        }
    };

    // The largest amount stands in for null.
    static double amount(const SaveObject& value) {
        return value.is_null() ? std::numeric_limits<double>::max() : value.get<double>();
    }

    // A getter returns the value or an optional of it; a setter takes the owner and the value,
    // and nullptr stands for a key written for others and never read back. A pointer to a data
    // member serves as both.
    template <class Get, class Set>
    static Field flag(std::string key, Get get, Set set) {
        return make<bool>(std::move(key), SaveKind::Flag, get, set);
    }
    template <class Member>
    static Field flag(std::string key, Member member) {
        return flag(std::move(key), member, assign(member));
    }
    template <class Get, class Set>
    static Field number(std::string key, Get get, Set set) {
        Field field = make<double>(std::move(key), SaveKind::Number, get, set);
        field.fNullAllowed = true;
        return field;
    }
    template <class Member>
    static Field number(std::string key, Member member) {
        return number(std::move(key), member, assign(member));
    }
    // A whole number from min to max.
    template <class Get, class Set>
    static Field integer(std::string key, double min, double max, Get get, Set set) {
        Field field = make<double>(std::move(key), SaveKind::Integer, get, set);
        field.min = min;
        field.max = max;
        return field;
    }
    template <class Member>
    static Field integer(std::string key, double min, double max, Member member) {
        return integer(std::move(key), min, max, member, assign(member));
    }
    template <class Get, class Set>
    static Field text(std::string key, Get get, Set set) {
        return make<std::string>(std::move(key), SaveKind::Text, get, set);
    }
    template <class Member>
    static Field text(std::string key, Member member) {
        return text(std::move(key), member, assign(member));
    }

    explicit SaveFields(std::vector<Field> fields) : _fields(std::move(fields)) {}

    const std::vector<Field>& fields() const { return _fields; }

    // Appends the owner's fields to the record in table order.
    void write(const Owner& owner, SaveObject& record) const {
        for (const Field& field : _fields)
            if (auto value = field.write(owner)) record[field.key] = std::move(*value);
    }
    SaveObject write(const Owner& owner) const {
        SaveObject record = SaveObject::object();
        write(owner, record);
        return record;
    }

    // Why the record cannot be read, naming the key, or "" when it can.
    std::string check(const SaveObject& record) const {
        if (!record.is_object()) return "the record is not a map";
        for (const Field& field : _fields) {
            const auto it = record.find(field.key);
            if (it == record.end()) {
                if (field.fRequired) return field.key + " is missing";
                continue;
            }
            if (std::string why = checkValue(field, *it); !why.empty()) return why;
        }
        return {};
    }

    // Takes a record that check found sound.
    void read(Owner& owner, const SaveObject& record) const {
        for (const Field& field : _fields) {
            if (!field.read) continue;
            const auto it = record.find(field.key);
            if (it == record.end()) {
                if (field.fallback) take(field, owner, *field.fallback);
            } else if (!(it->is_null() && field.fNullKeeps)) {
                take(field, owner, *it);
            }
        }
    }

    // Takes every key that holds what its field may hold and keeps the owner's value for the rest.
    void readWhatFits(Owner& owner, const SaveObject& record) const {
        if (!record.is_object()) return;
        for (const Field& field : _fields) {
            const auto it = record.find(field.key);
            if (field.read && it != record.end() && !(it->is_null() && field.fNullKeeps) && checkValue(field, *it).empty())
                take(field, owner, *it);
        }
    }

private:
    static void take(const Field& field, Owner& owner, const SaveObject& value) {
        if (field.fClamp && value.is_number()) field.read(owner, SaveObject(std::clamp(value.get<double>(), field.min, field.max)));
        else field.read(owner, value);
    }

    template <class Value, class Get, class Set>
    static Field make(std::string key, SaveKind kind, Get get, Set set) {
        Field field;
        field.key = std::move(key);
        field.kind = kind;
        field.write = [get](const Owner& owner) -> std::optional<SaveObject> {
            decltype(auto) value = std::invoke(get, owner);
            using Got = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Got, std::optional<Value>> || std::is_same_v<Got, std::optional<SaveObject>>) {
                if (!value) return std::nullopt;
                return SaveObject(*value);
            } else {
                return SaveObject(value);
            }
        };
        if constexpr (!std::is_null_pointer_v<Set>) {
            field.read = [set, kind](Owner& owner, const SaveObject& value) {
                if constexpr (std::is_same_v<Value, double>)
                    std::invoke(set, owner, kind == SaveKind::Number ? amount(value) : value.get<double>());
                else if constexpr (std::is_same_v<Value, std::string>)
                    std::invoke(set, owner, value.is_null() ? std::optional<std::string>() : value.get<std::string>());
                else
                    std::invoke(set, owner, value.get<Value>());
            };
        }
        return field;
    }

    template <class Member>
    static auto assign(Member member) {
        return [member](Owner& owner, auto value) { owner.*member = value; };
    }

    static std::string checkValue(const Field& field, const SaveObject& value) {
        if (value.is_null() && field.fNullAllowed) return {};
        switch (field.kind) {
        case SaveKind::Number: {
            if (!value.is_number()) return field.key + " is not a number";
            const double v = value.get<double>();
            if (!field.fClamp && !(v >= field.min && v <= field.max)) return field.key + " is out of range";
            return {};
        }
        case SaveKind::Integer: {
            if (!value.is_number()) return field.key + " is not a number";
            const double v = value.get<double>();
            if (!(v >= field.min && v <= field.max) || v != std::floor(v)) return field.key + " is out of range";
            return {};
        }
        case SaveKind::Flag:
            return value.is_boolean() ? std::string() : field.key + " is not true or false";
        case SaveKind::Text:
            return value.is_string() ? std::string() : field.key + " is not a text";
        }
        return {};
    }

    std::vector<Field> _fields;
};
