#pragma once
#include <memory>
#include <string>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "view/helpers/PopupManMine.h"
#include "platform/app/Engine.h"
#include "platform/display/LayoutCheck.h"

// A headless engine standing in for the device, as the entry object leaves it: the logical stage
// of the asset scale, the display factors, and the game's pop-up manager installed.
class StageWorld {
public:
    // viewWidth x viewHeight device pixels; 400 x 640 gives asset scale 4 and factors of 1.
    explicit StageWorld(int viewWidth = 400, int viewHeight = 640) {
        plat::EngineOptions options;
        options.mode = plat::EngineOptions::Mode::Headless;
        options.pixelWidth = viewWidth;
        options.pixelHeight = viewHeight;
        auto created = plat::Engine::create(options);
        if (!created) return;
        engine = std::move(*created);
        AssetScale::init(false, viewWidth, viewHeight);
        const auto factors = MainUITester::computeFactors(AssetScale::scale(), viewWidth, viewHeight);
        engine->stage().setStageSize(factors.stageWidth, factors.stageHeight);
        MainUITester::scaleX = factors.scaleX;
        MainUITester::scaleY = factors.scaleY;
        MainUITester::engine = engine.get();
        PopupManMine::install(engine->stage());
    }
    ~StageWorld() {
        PopupManMine::uninstall();
        if (MainUITester::engine == engine.get()) MainUITester::engine = nullptr;
        MainUITester::scaleX = MainUITester::scaleY = 1;
        AssetScale::init(true, 1536, 2458);
    }
    StageWorld(const StageWorld&) = delete;
    StageWorld& operator=(const StageWorld&) = delete;

    plat::Stage& stage() { return engine->stage(); }
    // Frames of 1/60 s on the virtual clock until `seconds` have passed.
    void advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine->step(1.0 / 60);
    }
    // What the layout check finds wrong on the object on this stage, one finding a line.
    std::string layoutFaults(const plat::DisplayObject& dob, const std::string& screen = {}) {
        plat::layout::Options options;
        options.screen = screen;
        options.stage = {0, 0, stage().stageWidth(), stage().stageHeight()};
        std::string faults;
        for (const auto& finding : plat::layout::check(dob, options)) faults += plat::layout::toJson(finding).dump() + "\n";
        return faults;
    }

    std::unique_ptr<plat::Engine> engine;
};
