#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ResVal.h"
#include "view/dialog/Dlg.h"

class SpriteResvalToCurrent;
namespace plat {
class Button;
}

// "Collecting:" with the amounts about to be paid and OK. It pays nothing itself: OK counts the
// amounts into the totals and then calls the caller back once, who pays and closes; the close
// button leaves everything as it was.
class DlgResValChange : public Dlg {
public:
    DlgResValChange(std::vector<ResVal> rgresval, std::function<void()> callbackComplete);

    const std::shared_ptr<plat::Button>& buttonOk() const { return _buttonOk; }
    std::string typeName() const override { return "DlgResValChange"; }

private:
    void onOk();

    std::function<void()> _callbackComplete;
    std::shared_ptr<SpriteResvalToCurrent> _spriteResval;
    std::shared_ptr<plat::Button> _buttonOk;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
