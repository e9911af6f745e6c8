#pragma once
#include <nlohmann/json.hpp>

// Saves keep their keys in the order they were written: the container's order is part of the format.
using SaveObject = nlohmann::ordered_json;

// Everything that writes a section of the save, or a record inside one.
class Savable {
public:
    virtual ~Savable() = default;
    virtual SaveObject getObjectSave() const = 0;
};
