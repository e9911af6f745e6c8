#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

// The summary before a progress reset: its price, what the player keeps and where the new run
// starts. "Reset" closes it and runs the finishing step; the close button runs nothing.
class DlgPreReset : public Dlg {
public:
    static std::shared_ptr<DlgPreReset> show(std::function<void()> callbackFinish);
    explicit DlgPreReset(std::function<void()> callbackFinish);

    const std::shared_ptr<plat::Button>& buttonReset() const { return _buttonReset; }
    std::string typeName() const override { return "DlgPreReset"; }

private:
    void onReset();

    std::function<void()> _callbackFinish;
    std::shared_ptr<plat::Button> _buttonReset;
};
