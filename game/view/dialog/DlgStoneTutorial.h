#pragma once
#include <memory>
#include <vector>

class Dlg;
class Kstone;

// The first-stone explanations. A stone kind's first arrival explains it once (the player's save
// remembers which kinds were explained): the Sheep, Treasure, City and Mine stones full screen with
// their name and long description, the Gem, Sailing, Super Sailing and New Game+ stones in the plain
// notice `DlgStoneTutSimple`. Explanations asked for during a loot reveal wait in a queue that the
// reveal releases when it closes: they then come one after another, each once the one before has
// closed (a plain notice counts as closed once it is open).
class DlgStoneTutorial {
public:
    // Starts the explanation of the kind now; the dialog shown.
    static std::shared_ptr<Dlg> init(const Kstone& kstone);
    static void addToQueue(const Kstone& kstone) { rgqueued().push_back(&kstone); }
    // Starts the queued explanations in the order queued; those queued afterwards wait for the
    // next release.
    static void releaseQueue();
    // The kinds explained, in order.
    static std::vector<const Kstone*>& rgshown() {
        static std::vector<const Kstone*> list;
        return list;
    }
    static std::vector<const Kstone*>& rgqueued() {
        static std::vector<const Kstone*> list;
        return list;
    }
    // Whether the kind gets the plain notice rather than the full-screen explanation.
    static bool fSimple(const Kstone& kstone);
};

// The plain notice of a stone kind: its long description; the Gem stone adds where to trade it.
class DlgStoneTutSimple {
public:
    static constexpr const char* stGemHint = "Click on one of these buttons in the Stones menu to get started: ";
    static std::shared_ptr<Dlg> show(const Kstone& kstone);
};
