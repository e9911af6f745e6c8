#pragma once
#include <functional>
#include <string>
#include <vector>

#include "view/special/DlgSpecialEvent.h"

// The event's mascot asks: its "Yes!" closes the question and runs the answer; the close button
// declines.
class DlgSpecialEventYesNo : public DlgSpecialEvent {
public:
    static std::shared_ptr<DlgSpecialEventYesNo> show(std::vector<std::string> rgstmessage, std::function<void()> functionYes);
    DlgSpecialEventYesNo(std::vector<std::string> rgstmessage, std::function<void()> functionYes);

    std::string typeName() const override { return "DlgSpecialEventYesNo"; }
};
