#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dialog/DlgCharging.h"

// The Big Red Button charging up for a trip back to a holiday: ten Gem stones fly into it while it
// turns golden; after 5 seconds it closes and the trip is paid and made.
class DlgAnimateRedButton : public DlgCharging {
public:
    static std::shared_ptr<DlgAnimateRedButton> show(std::function<void()> callback);
    explicit DlgAnimateRedButton(std::function<void()> callback);
    std::string typeName() const override { return "DlgAnimateRedButton"; }

    static constexpr std::uint32_t colorCharged = 0xFFDD00;

private:
    void onPictureReady() override;
    void onClosed() override;
};
