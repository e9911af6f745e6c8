#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Engine.h"

// A headless engine with a 400 x 640 stage, for controls that are tapped where they stand.
class UiStageFixture : public testing::Test {
protected:
    void SetUp() override {
        plat::EngineOptions options;
        options.mode = plat::EngineOptions::Mode::Headless;
        options.pixelWidth = 400;
        options.pixelHeight = 640;
        auto created = plat::Engine::create(options);
        ASSERT_TRUE(created) << created.error();
        engine = std::move(*created);
        engine->stage().setStageSize(400, 640);
    }

    std::unique_ptr<plat::Engine> engine;
};
