#pragma once
#include <memory>
#include <stdexcept>
#include <vector>

namespace pugi {
class xml_document;
}

class Cheevo;

// Why a copy of the achievement list cannot be used.
class CheevoListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the achievement list: a data root of cheevo rows, each with a name, one condition, its
// rewards and an optional lowest new-game-plus level. The list decides what players are granted
// and may come from the asset server, so it is read strictly: an unknown kind, type or field, a
// number that is no number, not finite or out of its bounds refuses the whole copy.
class CheevoReader {
public:
    // Throws CheevoListError naming the row and the fault.
    static std::vector<std::unique_ptr<Cheevo>> read(const pugi::xml_document& doc);
};
