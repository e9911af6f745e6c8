#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/dialog/DlgOkay.h"

// "Your Stats:": the player's multipliers, times, counts and the stones used, read once when it
// opens. Its Workers button opens the worker levels on top.
class DlgStats : public DlgOkay {
public:
    // A section title (no value) or a row.
    struct Line {
        std::string name;
        std::string value;
        bool fTitle = false;
    };
    static std::vector<Line> rgline();

    static std::shared_ptr<DlgStats> show();
    DlgStats();
    std::string typeName() const override { return "DlgStats"; }
};
