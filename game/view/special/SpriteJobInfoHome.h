#pragma once
#include <memory>
#include <string>

#include "view/jobinfo/SpriteJobInfoBase.h"

namespace plat {
class Button;
}  // namespace plat
class SpecialData;

// The home panel of an event: the edition's home panel with "Reset Game", which asks the event's
// reset question and on yes starts the event over, and the event's code button ("<title> Code"),
// which asks for a code in the device's text dialog and redeems it. An event's own home panel
// adds its parts to it.
class SpriteJobInfoHome : public SpriteJobInfoBase {
public:
    static constexpr const char* stCodeAsk = "Enter Code:";

    // dyResetOffset moves the two buttons up from their row.
    SpriteJobInfoHome(std::shared_ptr<ScreenContext> context, double dyBottom, SpecialData& specialdata,
                      std::string stResetQuestion, double dyResetOffset = 0);

    const std::shared_ptr<plat::Button>& buttonReset() const { return _buttonReset; }
    const std::shared_ptr<plat::Button>& buttonCode() const { return _buttonCode; }
    std::string typeName() const override { return "SpriteJobInfoHome"; }

private:
    void askReset();
    void askCode();

    SpecialData& _specialdata;
    std::string _stResetQuestion;
    std::shared_ptr<plat::Button> _buttonReset;
    std::shared_ptr<plat::Button> _buttonCode;
};
