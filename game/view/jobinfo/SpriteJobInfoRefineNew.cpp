/*
 * Draws the recipe of a refinery's build phase as one column: the inputs joined by plus signs, an
 * arrow, then the outputs. The constructor stacks the column at full size in a sprite of its own,
 * and fitBlock() shrinks that sprite as a whole and centres it. The fitting is repeated when
 * something is added inside, because late icons change the size.
 */
#include "view/jobinfo/SpriteJobInfoRefineNew.h"

#include <numbers>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Building.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/core/Event.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/TextFieldVH.h"

namespace {

// In units: an input or output line and the "+" between inputs.
constexpr double dyLine = 82, dyPlus = 80;

double S() { return AssetScale::scale(); }
double W() { return StageHelper::stageWidth(); }
double H() { return StageHelper::stageHeight(); }

}  // namespace

SpriteJobInfoRefineNew::SpriteJobInfoRefineNew(std::shared_ptr<ScreenContext> context, Building& building,
                                               BuildPhaseRefinery& buildphase, double dyBottom)
    : SpriteJobInfo(std::move(context), &building, dyBottom), _buildphase(buildphase), _building(building) {
    auto name = DisplayH::makeTextFieldScale(building.getNameFull(), H() / 18, static_cast<int>(0.66 * W()),
                                             static_cast<int>(H() / 17), Kfont::KoriganBold);
    name->setHAlign(plat::HAlign::Center);
    name->setX(0.17 * W());
    name->setTouchable(false);
    addChild(name);

    _block = std::make_shared<plat::Sprite>();
    const double dxLine = W() / 3;
    double y = 0;
    // Moves the shared y down by one line, so calls have to come in display order. An unknown
    // resource returns null and takes no space.
    auto addLine = [&](const ResVal& resval, bool fNamed) -> std::shared_ptr<TextFieldVH> {
        // A recipe names its resources by table name; one the tables do not know shows nothing.
        Kresource* kresource = Kresource::fromName(resval.stkresource);
        if (!kresource) return nullptr;
        auto line = std::make_shared<TextFieldVH>(TextFieldVH::getStResourceIcon(*kresource, true, fNamed), dxLine,
                                                  dyLine / S(), Kfont::KoriganBold);
        line->setY(y);
        _block->addChild(line);
        y += dyLine / S();
        return line;
    };
    for (const ResVal& resval : buildphase.rgresvalFrom) {
        // The first input gets no plus before it. At a scale of 1 two known inputs put the plus at
        // 82, the second line at 162 and the arrow's top at 244.
        if (!_rglineFrom.empty()) {
            auto plus = DisplayH::makeTextFieldScale("+", dyPlus / S(), static_cast<int>(dxLine),
                                                     static_cast<int>(dyPlus / S()), Kfont::KoriganBold);
            plus->setHAlign(plat::HAlign::Center);
            plus->setY(y);
            _block->addChild(plus);
            ++_cPlus;
            y += dyPlus / S();
        }
        if (auto line = addLine(resval, false)) _rglineFrom.push_back(std::move(line));
    }
    // The arrow picture points up; turned half a turn about its centre it points down.
    auto texture = DisplayH::menuTexture("Button_Arrow");
    auto arrow = std::make_shared<plat::Image>(texture);
    if (texture) arrow->setPivot(texture->width() / 2, texture->height() / 2);
    arrow->setRotation(std::numbers::pi);
    arrow->setScale(0.25);
    // The arrow's position is its centre, hence half the column's width and half its own height.
    arrow->setPosition(dxLine / 2, y + arrow->height() / 2);
    _block->addChild(arrow);
    y += arrow->height();
    for (const ResVal& resval : buildphase.rgresvalTo)
        if (auto line = addLine(resval, true)) _rglineTo.push_back(std::move(line));

    // Starts just below the name, whose box is a seventeenth of the stage high.
    _block->setY(H() / 17 + 10 / S());
    addChild(_block);
    fitBlock();
    // The lines grow as their icons arrive.
    listen(*_block, plat::events::kAdded, [this](plat::Event&) {
        fitBlock();
        // The second fit catches sizes that settle only after the event.
        callNextFrame([this] { fitBlock(); });
    });
}

void SpriteJobInfoRefineNew::fitBlock() {
    const double dyMax = 0.2 * H();
    // Dividing by the current scale recovers the natural height, so repeated calls do not shrink
    // the block further. With a limit of 200, a column of 400 gets 0.5; the next call sees 200 /
    // 0.5 = 400 and sets 0.5 again. A column that fits stays at 1 and is not enlarged.
    const double dyUnscaled = _block->height() / _block->scaleY();
    _block->setScale(dyUnscaled > dyMax ? dyMax / dyUnscaled : 1);
    // Centred after scaling, because the width depends on the new scale.
    _block->setX((W() - _block->width()) / 2);
}
