#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/special/DlgSpecialEvent.h"

class SpecialData;

// While an event runs: its mascot says it ends soon, and shows the goal reached, the event's
// level and the goal each level needs.
class DlgSpecialEventProgress : public DlgSpecialEvent {
public:
    static std::shared_ptr<DlgSpecialEventProgress> show(const SpecialData& data);
    explicit DlgSpecialEventProgress(const SpecialData& data);

    // The goal, the level, then one line per level with the goal it needs.
    static std::vector<std::string> labels(const SpecialData& data);
    std::string typeName() const override { return "DlgSpecialEventProgress"; }

protected:
    void initAfter() override;

private:
    std::vector<std::string> _rgstLabel;
};
