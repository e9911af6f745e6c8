#pragma once
#include <string>
#include <utility>
#include <variant>

// What a player's command answers, whoever asked it (a tap, a menu, the driver, a test): done, or
// refused with the text the player is shown, in which case it changed nothing. `Changed` is what a
// done command changed that its caller shows next, such as the building it placed.
template <class Changed = std::monostate>
struct CommandResult {
    bool fDone = false;
    std::string refusal;
    Changed changed{};

    static CommandResult done(Changed changed = {}) { return {true, {}, std::move(changed)}; }
    static CommandResult refused(std::string text) { return {false, std::move(text), {}}; }
};
