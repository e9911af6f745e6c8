#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/commands/EventCommands.h"
#include "view/special/DlgSpecialEvent.h"

class DlgOkay;

// The end of the Halloween event in the city's game: the mascot's thanks and the level reached.
// The finish has granted and saved the reward and the gem stones before it opens. Closing it,
// by either button, goes home, where the reward's dialog shows, tells what the bought candies
// became, and points to the event's own edition.
class DlgHalloweenFinish : public DlgSpecialEvent {
public:
    static constexpr const char* stAppMessage =
        "If you'd like to keep playing this game, download the Gravenwick separate app! Make sure you login "
        "to your Vornhall account!";
    static constexpr const char* stPlayNow = "Play Now!";

    static std::shared_ptr<DlgHalloweenFinish> show(const EventCommands::Finish& finish, std::function<void()> callbackHome);
    DlgHalloweenFinish(const EventCommands::Finish& finish, std::function<void()> callbackHome);

    static const std::vector<std::string>& lines();
    // "Each bought Candy has been traded for " N " Gem Stones!"; none when no candy was bought.
    static std::string stTraded(double cGem);
    // The message pointing to the event's own edition, with its logo and its store page once the
    // logo is in.
    static std::shared_ptr<DlgOkay> showApp();

    void close() override;
    std::string typeName() const override { return "DlgHalloweenFinish"; }

protected:
    void initAfter() override;

private:
    EventCommands::Finish _finish;
    std::function<void()> _callbackHome;
    bool _fClosed = false;
};
