#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"
#include "view/dialog/PowerStoneHold.h"

// A question with "Yes" and "No" and a close button. Each answer closes the dialog, then calls
// its callback; the close button only closes. While it is open the power-stone countdown stands
// still.
class DlgYesNo : public Dlg {
public:
    // Builds the dialog and shows it; listeners on it are added after this returns.
    static std::shared_ptr<DlgYesNo> show(std::string stquestion, std::function<void()> callbackYes,
                                          std::function<void()> callbackNo = {});
    DlgYesNo(std::string stquestion, std::function<void()> callbackYes, std::function<void()> callbackNo = {});

    // Moves both buttons below all content, 90/S further, then grows the panel.
    void updateHeight(double dyExtra = 0) override;
    void close() override;
    const std::shared_ptr<plat::Button>& buttonYes() const { return _buttonYes; }
    const std::shared_ptr<plat::Button>& buttonNo() const { return _buttonNo; }
    std::string typeName() const override { return "DlgYesNo"; }

private:
    std::shared_ptr<plat::Button> _buttonYes;
    std::shared_ptr<plat::Button> _buttonNo;
    PowerStoneHold _hold;
};
