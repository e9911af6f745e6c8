#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOkay.h"

// The mercenary's word on the Battleship, once a Ship in a Bottle has been found.
class DlgBattleship : public DlgOkay {
public:
    static std::shared_ptr<DlgBattleship> show();
    DlgBattleship();
    std::string typeName() const override { return "DlgBattleship"; }
};
