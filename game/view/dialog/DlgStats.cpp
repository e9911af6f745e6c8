/*
 * Turns the player's numbers into a flat list of titles and rows, then lays that list out as text
 * in a dialog. `rgline` does the reading and needs no dialog; the constructor makes text fields
 * from its lines, stacks them in one body, shrinks the body to fit and only then adds it to the
 * panel. Nothing here listens for later changes, so an open dialog keeps the values it was built
 * with.
 */
#include "view/dialog/DlgStats.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/KresourceConfined.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "view/helpers/DisplayH.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/StageHelper.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgWorkerLevelup.h"

namespace {
double s() { return AssetScale::scale(); }
std::string formatted(double value) { return Kfont::formatInteger(value); }
std::string plainly(double value) { return Kfont::formatInteger(value, nullptr, false, false); }
std::string withFraction(double value) { return Kfont::formatInteger(value, nullptr, true, false); }
// Cuts the fraction towards zero and adds no separators: 1234.9 gives "1234". The value has to fit
// a long long.
std::string whole(double value) { return std::to_string(static_cast<long long>(value)); }
}  // namespace

// The order of the pushes is the order on screen. A title carries an empty value and the flag; a
// row leaves the flag at its default, false.
std::vector<DlgStats::Line> DlgStats::rgline() {
    const Player& p = Player::inst();
    std::vector<Line> lines;
    auto title = [&](const std::string& name) { lines.push_back({name, "", true}); };
    auto row = [&](const std::string& name, const std::string& value) { lines.push_back({name, value}); };
    title("Multipliers");
    row("Building Multiplier", formatted(p.multiplierBuildingTrue()));
    row("Mining Multiplier", formatted(p.multiplierMiningTrue()));
    row("Refining Multiplier", formatted(p.multiplierRefiningTrue()));
    // The two level systems exclude each other: the new one yields a single XP row, the old one
    // two.
    if (p.fNewLevelSystem) {
        row("XP Multiplier", "x" + withFraction(p.multiplierXPNew()));
    } else {
        row("XP per Click", withFraction(p.multiplierXP()));
        row("Worker XP/Second", withFraction(p.multiplierXPWork()));
    }
    // Printed as a factor just as it is stored: despite the name, nothing is divided by 100 here.
    row("Ship Speed Multiplier", "x" + withFraction(p.percentShipFaster));
    row("Ship Mps Bonus", formatted(p.cmpsShipFaster) + " mps");
    row("Times Reset", std::to_string(p.cResetTimes()));
    title("Time");
    row("Time Played", TimeLeft(p.dtickPlayed).getString(false));
    row("Time Installed", TimeLeft(p.dtickTotal()).getString(false));
    title("Other");
    row("Ads Watched", plainly(p.cAdsWatchedTotal));
    // The stored number is shifted by the `iNewNewGamePlus` offset before it is shown.
    row("Highest New Game+", whole(p.cHighestNGP + NewGamePlus::iNewNewGamePlus));
    row("Total Inn Coins", KresourceConfined::InnCoin.getStringTotal());
    row("Daily Stone Levels", p.getStringDailyRewardLevels());
    row("Treasure Opened", plainly(p.cTreasureOpened()));
    row("Ship Clicks", plainly(p.cclickShip()));
    row("Total Clicks", plainly(p.cclickTotal()));
    row("Mines Depleted", plainly(p.cMineDeplete()));
    row("Blueprints Used", plainly(p.cBlueprintUsed()));
    row("Cities Discovered", plainly(p.cCityDiscovered));
    row("Coin from Selling", formatted(p.coinSellGoodsTotal()));
    title("Stones Used");
    // One row for each map entry; with an empty map the title stands alone at the end.
    for (const auto& [kstone, count] : p.mpkstone_valueUsed()) row(kstone->name(), plainly(count));
    return lines;
}

std::shared_ptr<DlgStats> DlgStats::show() {
    auto dlg = std::make_shared<DlgStats>();
    dlg->showModal();
    return dlg;
}

DlgStats::DlgStats() : DlgOkay("Your Stats:", {}, true) {
    // When the base dialog was not built, the player's numbers are not read either.
    if (!fBuilt()) return;
    auto workers = DisplayH::makeButton("Workers", 0.8);
    workers->setName("statsWorkers");
    // Puts the button's right edge 2 * dx() inside the panel and its bottom edge level with the
    // bottom of the title's height.
    workers->setPosition(dxPanel() - workers->width() - 2 * dx(), dyHeightTextField - workers->height());
    addChild(workers);
    workers->addEventListener(plat::events::kTriggered, [](plat::Event&) { DlgWorkerLevelup::show(); });
    // The lines stand in one body, shrunk to half the stage's height when longer, so the dialog
    // ends above the bottom bar.
    auto body = std::make_shared<plat::Sprite>();
    body->setName("statsBody");
    const double xValue = 0.45 * dxPanel();
    // With a panel 1000 wide and a scale of 1, values start at 450 and may be 300 wide, so they
    // end by 750.
    const double dxValueMax = dxPanel() / 2 - 200 / s();
    double y = 0;
    for (const Line& line : rgline()) {
        if (line.fTitle) y += 30 / s();
        auto name = DisplayH::makeTextFieldSmall(line.fTitle ? line.name : line.name + ":", (line.fTitle ? 60 : 46) / s(),
                                                 Kfont::KoriganBold);
        name->setPosition(0, y);
        body->addChild(name);
        if (!line.fTitle) {
            auto value = DisplayH::makeTextFieldSmall(line.value, 46 / s());
            value->setName("statsValue");
            // Only a value that is too wide shrinks, so the others keep one text size.
            if (value->width() > dxValueMax) DisplayH::scaleToSize(*value, dxValueMax);
            value->setPosition(xValue, y);
            body->addChild(value);
        }
        // The name's height sets the step, so a shrunken value does not pull the next row up.
        y += name->height() + 6 / s();
    }
    // Has to follow the loop, since the body's size comes from its children, and precede
    // `updateHeight`, so that the panel fits the reduced size.
    DisplayH::scaleToSize(*body, 0.9 * dxPanel(), 0.5 * StageHelper::stageHeight());
    addDob(body);
    updateHeight();
}
