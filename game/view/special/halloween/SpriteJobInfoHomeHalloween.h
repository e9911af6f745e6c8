#pragma once
#include <memory>
#include <string>

#include "view/special/SpriteJobInfoHome.h"

class SpecialDataHalloween;
class TimeLeft;

namespace plat {
class Sprite;
class TextField;
}  // namespace plat

// The Halloween home panel: the event's home panel with its reset question, whose links button
// (the Gravenwick edition's own, as the base edition shows none during an event) opens the
// edition's page. It is placed dyBelowUnits lower than a home panel, below the event's logo.
// Inside the base edition it also tells how long the event has left, beside the gargoyle, once
// the event's pictures are in.
class SpriteJobInfoHomeHalloween : public SpriteJobInfoHome {
public:
    static constexpr const char* stResetQuestion =
        "This will reset ALL your Halloween progress, for no reward. Only your Bought Candy will not be removed.  "
        "Are you sure you want to do this?";
    static constexpr const char* stLinks = "FACEBOOK PAGE";
    static constexpr const char* stEndsIn = "Event Ends In:\n";
    static constexpr double dyBelowUnits = 280;
    static constexpr double secondsRetryPictures = 0.2;

    SpriteJobInfoHomeHalloween(std::shared_ptr<ScreenContext> context, double dyBottom, SpecialDataHalloween& specialdata);
    ~SpriteJobInfoHomeHalloween() override;

    // None in the Gravenwick edition, and until the gargoyle's picture is in.
    const std::shared_ptr<plat::TextField>& labelEndsIn() const { return _labelEndsIn; }
    std::string typeName() const override { return "SpriteJobInfoHomeHalloween"; }

protected:
    void dispose() override;

private:
    void addCountdownWhenPictured();
    void addCountdown();

    std::shared_ptr<plat::Sprite> _spriteCountdown;
    std::shared_ptr<plat::TextField> _labelEndsIn;
    std::unique_ptr<TimeLeft> _timeleft;
    plat::ScopedListener _subTimeleft;
};
