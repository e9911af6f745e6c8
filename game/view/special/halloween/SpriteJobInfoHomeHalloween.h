#pragma once
#include <memory>

#include "view/special/SpriteJobInfoHome.h"

class SpecialDataHalloween;

// The Halloween home panel: the event's home panel with its reset question, whose links button
// (the Gravenwick edition's own, as the base edition shows none during an event) opens the
// edition's page. It is placed dyBelowUnits lower than a home panel, below the event's logo.
class SpriteJobInfoHomeHalloween : public SpriteJobInfoHome {
public:
    static constexpr const char* stResetQuestion =
        "This will reset ALL your Halloween progress, for no reward. Only your Bought Candy will not be removed.  "
        "Are you sure you want to do this?";
    static constexpr const char* stLinks = "FACEBOOK PAGE";
    static constexpr double dyBelowUnits = 280;

    SpriteJobInfoHomeHalloween(std::shared_ptr<ScreenContext> context, double dyBottom, SpecialDataHalloween& specialdata);

    std::string typeName() const override { return "SpriteJobInfoHomeHalloween"; }
};
