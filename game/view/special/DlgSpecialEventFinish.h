#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/commands/EventCommands.h"
#include "view/special/DlgSpecialEvent.h"

class Kspecialevent;

// The end of an event: its mascot thanks the player and says how the event went, under it the
// goal reached and the event's level, and what of the bought currency became gem stones. The
// rewards were granted and saved by the finish before it opens; closing it goes home.
class DlgSpecialEventFinish : public DlgSpecialEvent {
public:
    static std::shared_ptr<DlgSpecialEventFinish> show(const Kspecialevent& event, const EventCommands::Finish& finish,
                                                       std::function<void()> callbackClose);
    DlgSpecialEventFinish(const Kspecialevent& event, const EventCommands::Finish& finish,
                          std::function<void()> callbackClose);

    // "Thanks a ton...", "Let's see how you did...", then the event's own lines for the rating.
    static std::vector<std::string> lines(const Kspecialevent& event, int rating);
    std::string typeName() const override { return "DlgSpecialEventFinish"; }

protected:
    void initAfter() override;

private:
    std::vector<std::string> _rgstLabel;
};
