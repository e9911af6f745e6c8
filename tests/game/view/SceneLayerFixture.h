#pragma once
#include "../data/PlayerFixture.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "view/ScreenMan.h"
#include "view/backscreen/SpriteBackground.h"
#include "view/backscreen/SpriteScreenBack.h"

// A new game with the scene layer emptied before and after. Backgrounds a test holds back wait
// in `pending` until it lets them arrive, oldest first.
class SceneLayerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        layer().reset();
    }
    void TearDown() override {
        ScreenMan::current.reset();
        layer().reset();
        PlayerTest::TearDown();
    }

    static SpriteScreenBack& layer() { return *SpriteScreenBack::inst(); }
    void arrive() {
        ASSERT_FALSE(pending.empty());
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(std::make_shared<plat::Sprite>());
    }

    std::vector<SpriteBackground::SpriteCallback> pending;
};
