#pragma once
#include <vector>

class Kstone;

// The first-stone tutorial. It records the kinds shown and the kinds queued for later.
class DlgStoneTutorial {
public:
    static void init(const Kstone& kstone) { rgshown().push_back(&kstone); }
    static void addToQueue(const Kstone& kstone) { rgqueued().push_back(&kstone); }
    // Starts every queued explanation in the order queued; those queued afterwards wait for
    // the next release.
    static void releaseQueue() {
        const std::vector<const Kstone*> waiting = std::move(rgqueued());
        rgqueued().clear();
        for (const Kstone* kstone : waiting) init(*kstone);
    }
    static std::vector<const Kstone*>& rgshown() {
        static std::vector<const Kstone*> list;
        return list;
    }
    static std::vector<const Kstone*>& rgqueued() {
        static std::vector<const Kstone*> list;
        return list;
    }
};
