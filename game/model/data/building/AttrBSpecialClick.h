#pragma once
#include <functional>
#include <string>

#include "data/building/AttrBBasic.h"

class SpecialPlayer;

// A running event's click power, multiplied and rounded up. The event player is asked for when
// the benefit is granted, as the event's state is rebuilt while it runs.
class AttrBSpecialClick : public AttrBBasic {
public:
    AttrBSpecialClick(double percent, std::function<SpecialPlayer*()> functionSpecialPlayer,
                      const std::string& stLead = "Increase Click power by ");

    void trigger() override;
    // A whole factor reads as "2x", any other as the gain in percent.
    std::string stPercent() const { return stPercent(_percent); }
    std::optional<LootPicture> getIcon() const override { return LootPicture::label(stPercent(), 100); }

private:
    static std::string stPercent(double percent);

    double _percent;
    std::function<SpecialPlayer*()> _functionSpecialPlayer;
};
