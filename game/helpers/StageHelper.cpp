#include "helpers/StageHelper.h"

#include "app/MainUITester.h"
#include "platform/app/Engine.h"

double StageHelper::stageWidth() {
    if (!MainUITester::engine) return 0;
    return MainUITester::engine->stage().stageWidth() / MainUITester::scaleX;
}

double StageHelper::stageHeight() {
    if (!MainUITester::engine) return 0;
    return MainUITester::engine->stage().stageHeight() / MainUITester::scaleY;
}

bool StageHelper::fFourThirds() {
    const double width = stageWidth();
    return width > 0 && stageHeight() / width <= 2.333333333333333;
}

double StageHelper::getWidthDlg() {
    // Wide screens take the smaller of 1.2 top-bar widths and the stage width; while the top bar
    // spans the stage that is the stage width too.
    return stageWidth();
}

void StageHelper::disableScreen(double seconds) {
    plat::Engine* engine = MainUITester::engine;
    if (!engine) return;
    engine->stage().setTouchable(false);
    engine->juggler().delayCall(seconds, [engine] { engine->stage().setTouchable(true); });
}
