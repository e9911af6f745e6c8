#pragma once
#include <vector>

class Workable;

// The welcome-back list shown after a long absence. `inst` is the list being filled while an
// offline catch-up runs, none otherwise; each workable that changed adds its row.
class DlgReturnUpdates {
public:
    static inline DlgReturnUpdates* inst = nullptr;

    static void addItem(const Workable& workable);
    const std::vector<const Workable*>& rgworkable() const { return _rgworkable; }

private:
    std::vector<const Workable*> _rgworkable;
};
