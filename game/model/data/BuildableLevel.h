#pragma once

class Kbuildable;

// One level of one buildable kind: a building level's prerequisites, the refinery behind a
// refined resource, bank and scratch-card phases. The build phase, full name and picture of the
// level are asked of the kind itself.
struct BuildableLevel {
    const Kbuildable* kbuildable = nullptr;
    int level = 0;  // counted from 0: the index of the kind's build phase

    BuildableLevel(const Kbuildable* kind, int levelAt) : kbuildable(kind), level(levelAt) {}
    bool operator==(const BuildableLevel&) const = default;
};
