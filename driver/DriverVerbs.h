#pragma once
#include <span>
#include <string>
#include <string_view>

// Every verb of a driver script, with what it stands for. A player verb is one of the game's
// player commands, held to every rule a tap is held to, and answers with the command's result:
// `{"done":true}` or `{"done":false,"refused":TEXT}` with the text the player is told. A test verb
// grants or sets what play has not given yet. The rest play as fingers and eyes do: they tap, type,
// wait, open what a button opens and read what is shown or held.
namespace driver {

enum class VerbKind { Player, Test, Play };

struct Verb {
    std::string_view name;
    std::string_view usage;
    VerbKind kind;
};

std::span<const Verb> verbs();

// The verbs of one kind as the help lists them: their usages, comma-separated and wrapped.
std::string usages(VerbKind kind);

}  // namespace driver
