#pragma once
#include <memory>

class Loot;

// The outcome of one tap: whether it counted and what it found. Loot is the player's the moment
// it is set, before anything shows it.
class ClickResult {
public:
    explicit ClickResult(bool fSuccess, std::shared_ptr<Loot> loot = nullptr, bool fSkipMessage = false,
                         int cRepeatFloatTween = 8);

    // Loot given here is collected at once, with its sound and, unless skipped, the
    // "You found ...!" notice.
    void setData(bool fSuccess, std::shared_ptr<Loot> loot = nullptr, bool fSkipMessage = false);

    bool fSuccess() const { return _fSuccess; }
    const std::shared_ptr<Loot>& loot() const { return _loot; }
    bool fHasLoot() const { return _loot != nullptr; }
    // How often the found loot's picture bobs before it flies off.
    int cRepeatFloatTween() const { return _cRepeatFloatTween; }

private:
    bool _fSuccess = false;
    std::shared_ptr<Loot> _loot;
    int _cRepeatFloatTween;
};
