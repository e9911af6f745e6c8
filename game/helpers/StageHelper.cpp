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
