#pragma once
#include <optional>
#include <string>

#include "data/commands/CommandResult.h"

class Kspecialevent;

// What the player does with the seasonal events from the city: going in, buying early access to
// one that begins soon, coming back, and the finish that takes an event's reward into the city.
namespace EventCommands {

// The experience level from which the events open.
inline constexpr int levelEvent = 7;

// Enters the eligible event, or the one given (an event due for its finish); done with true when
// the event was made earlier in the run and is entered again at once, false when its start goes
// on through its download pass to its HUD. Refused when none is eligible, below level 7 (unless
// debugging), while files download (percentDownloading, none when no pass walks), while an event
// runs, and, with no text, while an event waits for its finish. fTold is set when the event's own
// start refused and has told the player why already (a saved record it cannot use).
CommandResult<bool> enter(Kspecialevent* kspecialevent, std::optional<int> percentDownloading, bool* fTold = nullptr);
// Back to the city: the running event lets its pictures go and its player stays for the run.
CommandResult<> leave();

// One gem stone per whole hour until the event's window begins.
int priceEarlyAccess(const Kspecialevent& kspecialevent);
// Takes the gem stones and makes the event eligible, saved in one step. Refused when the event
// does not begin within the week, is already bought, or the gem stones do not cover the price.
CommandResult<> buyEarlyAccess(Kspecialevent& kspecialevent);

// What a finish came to, for its dialog.
struct Finish {
    int rating = 0;
    double valueGoal = 0;
    // Gem stones the bought, unspent currency became; for an event without a currency, its
    // bought stones, one each.
    double cGemConverted = 0;
};
// The event's window is over: its reward artifact (from level 0 again when it was collected)
// is collected once per rating level, without its dialog, which the caller shows once home; the
// bought currency (else the bought stones) becomes gem stones and is cleared, the event is marked
// finished and collected, and all of it is saved in one write, so a kill leaves either none of it
// or all of it. Refused unless the event is made and due, and always in an event's own edition,
// which plays its event for good.
CommandResult<Finish> finish(Kspecialevent& kspecialevent);

}  // namespace EventCommands
