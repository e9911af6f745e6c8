#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

namespace plat {
class TextField;
}

// A toast with a message and one action button that works once; handed to the bottom toast
// queue, never shown by itself.
class DlgGo : public Dlg {
public:
    DlgGo(std::string stmessage, std::function<void()> functionGo, const std::string& stGo = "Go");
    const std::shared_ptr<plat::Button>& buttonGo() const { return _buttonGo; }
    // Kept so the queue can show the message without the button.
    std::string stmessageGo;
    std::string typeName() const override { return "DlgGo"; }

private:
    std::shared_ptr<plat::TextField> _label;
    std::shared_ptr<plat::Button> _buttonGo;
};
