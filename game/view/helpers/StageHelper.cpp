/*
 * Answers how large the stage, the screen and dialogs are, and can block touches for a while.
 * Sizes are read from the engine at each call, so they follow a resize; without an engine they are
 * 0.
 */
#include "view/helpers/StageHelper.h"

#include <algorithm>

#include "app/MainUITester.h"
#include "helpers/PlatHelper.h"
#include "platform/app/Engine.h"
#include "view/ScreenMan.h"

double StageHelper::stageWidth() {
    if (!MainUITester::engine) return 0;
    return MainUITester::engine->stage().stageWidth() / MainUITester::scaleX;
}

double StageHelper::stageHeight() {
    if (!MainUITester::engine) return 0;
    return MainUITester::engine->stage().stageHeight() / MainUITester::scaleY;
}

double StageHelper::screenWidth() {
    return MainUITester::engine ? MainUITester::engine->stage().stageWidth() : 0;
}

double StageHelper::screenHeight() {
    return MainUITester::engine ? MainUITester::engine->stage().stageHeight() : 0;
}

bool StageHelper::fFourThirds() {
    const double width = stageWidth();
    // A stage 1000 wide and 2000 tall gives 2 and passes; 2400 tall gives 2.4 and does not. A
    // width of 0 answers false before the division.
    return width > 0 && stageHeight() / width <= 2.333333333333333;
}

// With a top bar 500 wide on a stage of 1000, the dialog gets 600.
double StageHelper::getWidthDlg() {
    // On a wide screen a dialog as wide as the stage would stretch far beyond the HUD.
    if (PlatHelper::fWidescreen) return std::min(1.2 * ScreenMan::getWidthTopbar(), stageWidth());
    return stageWidth();
}

void StageHelper::disableScreen(double seconds) {
    plat::Engine* engine = MainUITester::engine;
    if (!engine) return;
    engine->stage().setTouchable(false);
    engine->juggler().delayCall(seconds, [engine] { engine->stage().setTouchable(true); });
}
