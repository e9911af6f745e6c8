#pragma once
#include <memory>

#include "view/dialog/DlgLoot.h"

namespace plat {
class TextField;
}

// The holiday gift of the Updates list: seven gem stones out of the full bag, under a greeting.
class DlgXmasGift : public DlgLoot {
public:
    static std::shared_ptr<DlgXmasGift> show();
    DlgXmasGift();

    const std::shared_ptr<plat::TextField>& textfieldCaption() const { return _textfieldCaption; }
    std::string typeName() const override { return "DlgXmasGift"; }

    static constexpr int cGem = 7;
    static constexpr double secondsCaptionDelay = 2;

private:
    std::shared_ptr<plat::TextField> _textfieldCaption;
};
