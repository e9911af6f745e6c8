#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/special/DlgSpecialEvent.h"

class Kresource;

// Welcome back: what the fighters gathered while the player was away, one line of icon and amount
// per fighter's find, in the order found; the rare finds in white. The loot was added by the
// catch-up; the dialog only tells it. "Collect" closes it; it has no close button.
class DlgWorkerReturn : public DlgSpecialEvent {
public:
    struct Gathered {
        Kresource* kresource = nullptr;
        double value = 0;
        bool fRare = false;
        bool operator==(const Gathered&) const = default;
    };
    static constexpr const char* stWelcome =
        "Welcome back! Here's some loot we've collected while you've been lounging around.";
    static constexpr const char* stCollect = "Collect";

    static std::shared_ptr<DlgWorkerReturn> show(std::vector<Gathered> rggathered);
    explicit DlgWorkerReturn(std::vector<Gathered> rggathered);

    const std::vector<Gathered>& rggathered() const { return _rggathered; }
    std::string typeName() const override { return "DlgWorkerReturn"; }

protected:
    void initAfter() override;

private:
    std::vector<Gathered> _rggathered;
};
