#pragma once
#include "platform/display/Color.h"
#include "platform/display/DisplayObjectContainer.h"

namespace plat {

// The top of the display tree. Its space is the logical stage: `stageWidth` x `stageHeight` units,
// which the engine maps uniformly onto the window's pixels (centred, with bars on the spare sides).
// The game chooses the logical size from the window size.
//
// The stage also carries the application's own events: resize, activate, deactivate, keys, text
// input and quit (see events::). A touch that hits nothing else on the stage hits the stage itself.
class Stage : public DisplayObjectContainer {
public:
    Stage(double stageWidth, double stageHeight) : stageWidth_(stageWidth), stageHeight_(stageHeight) {}

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageSize(double stageWidth, double stageHeight);
    // Fills the stage before anything is drawn; the bars outside the stage are black.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    Stage* asStage() override { return this; }
    DisplayObject* hitTest(Point local) override;
    std::string typeName() const override { return "Stage"; }

private:
    double stageWidth_;
    double stageHeight_;
    Color color_ = colors::kBlack;
};

}  // namespace plat
