#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "view/dialog/Dlg.h"
#include "view/dialog/PowerStoneHold.h"

// A message with one "Okay" button. A tap on it closes the dialog, then calls back; the close
// button (with fClose) only closes. While it is open the power-stone countdown stands still.
class DlgOkay : public Dlg {
public:
    // Builds the dialog and shows it; listeners on it are added after this returns.
    static std::shared_ptr<DlgOkay> show(std::string stmessage, std::function<void()> callback = {}, bool fClose = false);
    // Builds without showing, for dialogs that add their own content first.
    explicit DlgOkay(std::string stmessage, std::function<void()> callback = {}, bool fClose = false);

    // The caption exactly as given, with no change of case.
    void setOkayText(const std::string& st);
    // Moves the button below all content, 46/S further, then grows the panel.
    void updateHeight(double dyExtra = 0) override;
    void close() override;
    const std::shared_ptr<plat::Button>& buttonOkay() const { return _buttonOkay; }
    // Without a close button Escape presses Okay.
    bool dismiss() override;
    std::string typeName() const override { return "DlgOkay"; }

protected:
    std::shared_ptr<plat::Button> _buttonOkay;

private:
    PowerStoneHold _hold;
};
