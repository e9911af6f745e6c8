#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The callback sets a lower layer is handed at start-up (SaveHooks, TimeHelperHooks, ...) name
// their slots once more here, so the start-up can prove that none was forgotten: an empty slot
// answers neutrally, which in the shipped game would mean a feature that silently never runs.
struct HookSlot {
    std::string_view name;
    bool fSet;
};

// Every slot of a table is listed: a table's size must be its slot count times the size of one
// callback, which each table asserts, so a slot added to the struct and not to its list fails
// the build.
inline constexpr std::size_t kHookSlotSize = sizeof(std::function<void()>);

// The names of the empty slots, each prefixed with the table's name ("SaveHooks.fInit").
inline std::vector<std::string> unsetSlots(std::string_view table, std::initializer_list<HookSlot> slots) {
    std::vector<std::string> unset;
    for (const HookSlot& slot : slots)
        if (!slot.fSet) unset.push_back(std::string(table) + "." + std::string(slot.name));
    return unset;
}

#define HOOK_SLOT(member) HookSlot{#member, static_cast<bool>(member)}
