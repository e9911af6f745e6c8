#include "view/bottombar/SpriteBottomBar.h"

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "helpers/DisplayH.h"
#include "helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"

const std::vector<std::string>& SpriteBottomBar::rgoption() {
    static const std::vector<std::string> options{"Build",   "Ships",   "Mines",   "Treasure",
                                                  "Cities",  "Workers", "Updates", "Cart"};
    return options;
}

double SpriteBottomBar::dyHeight() const { return 412 / AssetScale::scale(); }

SpriteBottomBar::SpriteBottomBar(std::function<void(const std::string&)> functionButtonClick) {
    const double dxStage = StageHelper::stageWidth();
    addChild(std::make_shared<plat::Quad>(dxStage, dyHeight(), 0x5A3E22));
    // Two rows of four, each button in the middle of its quarter of the width.
    const int cColumn = 4;
    for (std::size_t i = 0; i < rgoption().size(); ++i) {
        const std::string& option = rgoption()[i];
        auto button = DisplayH::makeButton(option, 0.8);
        const double dxCell = dxStage / cColumn, dyCell = dyHeight() / 2;
        button->setPosition(dxCell * (i % cColumn) + (dxCell - button->width()) / 2,
                            dyCell * (i / cColumn) + (dyCell - button->height()) / 2);
        button->addEventListener(plat::events::kTriggered, [functionButtonClick, option](plat::Event&) {
            if (functionButtonClick) functionButtonClick(option);
        });
        addChild(button);
        _rgbutton.push_back(button);
    }
}

std::shared_ptr<SpriteBottomBar> SpriteBottomBar::create(std::function<void(const std::string&)> functionButtonClick,
                                                         std::function<void()> callback) {
    auto bar = std::make_shared<SpriteBottomBar>(std::move(functionButtonClick));
    if (MainUITester::engine && callback) MainUITester::engine->juggler().delayCall(0, std::move(callback))->setOwner(bar);
    return bar;
}
