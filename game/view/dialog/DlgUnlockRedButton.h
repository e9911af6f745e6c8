#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/dialog/DlgUnlockArtifact.h"

class TimeLeft;

// The owned Big Red Button's dialog: over its picture "CHARGED", or how long until it is ready
// again, counting down; a tap on the picture while it is ready opens the list of past holidays.
class DlgUnlockRedButton : public DlgUnlockArtifact {
public:
    static std::shared_ptr<DlgUnlockRedButton> show(bool fNew = true);
    explicit DlgUnlockRedButton(bool fNew);
    ~DlgUnlockRedButton() override;

    const std::shared_ptr<plat::TextField>& labelCharge() const { return _labelCharge; }
    static std::string textCharge(const TimeLeft* timeleft);
    void close() override;
    std::string typeName() const override { return "DlgUnlockRedButton"; }

private:
    void addListenerDob(const std::shared_ptr<plat::DisplayObject>& picture) override;
    void updateCharge();

    std::unique_ptr<TimeLeft> _timeleft;
    std::shared_ptr<plat::TextField> _labelCharge;
    plat::ScopedListener _listenCountdown;
};
