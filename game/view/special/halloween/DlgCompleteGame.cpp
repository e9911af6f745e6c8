/*
 * Looks up the story of a won game in a fixed table and hands it to the base dialog, which tells
 * it. show() builds the dialog and then starts it; the constructor only passes on the lines and
 * the timing.
 */
#include "view/special/halloween/DlgCompleteGame.h"

#include <algorithm>
#include <array>

namespace {

// The row's position is the game's number: row 0 is told after game 0, row 4 after game 4, so
// reordering rows changes which story a win gets.
const std::array<std::vector<std::string>, 5> rgrgstStory = {{
    {"We did it! Cthulhu is beaten and this town is finally free!",
     "But screams are coming from the next town over, and more monsters are crawling out of the dark.",
     "There we can buy brand new upgrades with the rare resources the monsters drop.",
     "And the power we took from Cthulhu comes along with us.",
     "Let's get moving, hunters!"},
    {"The next town will be an even bigger test of our skills.",
     "Remember, the special upgrades we buy are ours for good!",
     "There are more bonuses waiting for us out there."},
    {"The vampires are dust and the night is ours again!",
     "But the next town reports something strange in the sky...",
     "Let's go and find out what it is."},
    {"Victory again, hunters! Nothing can stand against us.",
     "Word is that something truly bizarre waits for us in the next town.",
     "Sharpen your weapons, we leave at once!"},
    {"This whole world is cleared of monsters!",
     "But a signal is calling to us from somewhere very far away...",
     "Our work isn't done yet, hunters. Onward!"},
}};

}  // namespace

const std::vector<std::string>& DlgCompleteGame::lines(int iNewGame) {
    // A number outside the table takes the nearest row: 7 gives row 4 and -1 gives row 0. The
    // reference returned points into static data and stays valid after the call.
    const int last = static_cast<int>(rgrgstStory.size()) - 1;
    return rgrgstStory[static_cast<std::size_t>(std::clamp(iNewGame, 0, last))];
}

std::shared_ptr<DlgCompleteGame> DlgCompleteGame::show(int iNewGame) {
    auto dlg = std::make_shared<DlgCompleteGame>(iNewGame);
    dlg->start();
    return dlg;
}

DlgCompleteGame::DlgCompleteGame(int iNewGame)
    : DlgSpecialEvent(lines(iNewGame), {.percentDelay = secondsPerLine, .fDelayClose = true}) {}
