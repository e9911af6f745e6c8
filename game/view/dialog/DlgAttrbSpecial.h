#pragma once
#include <string>

#include "view/dialog/DlgOkay.h"

class BuildPhaseResearch;

// The librarian's words and the reward of an ended research. The reward is handed over the
// moment the dialog is made, so closing it any way keeps it; closing tells the hub, and while
// further Libraries can be built, says so.
class DlgAttrbSpecial : public DlgOkay {
public:
    explicit DlgAttrbSpecial(BuildPhaseResearch& level);

    // Whether a reward was handed over: false when the research had none waiting.
    bool fHandedOver() const { return _fHandedOver; }
    void close() override;
    std::string typeName() const override { return "DlgAttrbSpecial"; }

private:
    bool _fHandedOver = false;
    bool _fClosed = false;
};
