#pragma once
#include "data/PlayerFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/Kresource.h"
#include "helpers/ClickHelper.h"
#include "helpers/ClickResult.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/ScreenMan.h"
#include "view/backscreen/SpriteBackground.h"
#include "view/backscreen/SpriteBackgroundLogo.h"
#include "view/backscreen/SpriteScreenBack.h"

// Rules that take every tap and find the same item on each.
class FindingRules : public ClickHelper {
public:
    explicit FindingRules(std::shared_ptr<Loot> loot)
        : ClickHelper(Kresource::Experience), _result(true, std::move(loot), true) {}
    ClickResult& onDoAction(double, bool) override { return _result; }

private:
    ClickResult _result;
};

// A new game with the scene layer emptied before and after. Backgrounds a test holds back wait
// in `pending` until it lets them arrive, oldest first.
class SceneLayerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        layer().reset();
        // The home scene's logo arrives with its background.
        SpriteBackgroundLogo::logoSource = [](auto callback) { callback(plat::Texture::fromSource(plat::TextureSource::blank(500, 200))); };
    }
    void TearDown() override {
        ScreenMan::current.reset();
        layer().reset();
        SpriteBackgroundLogo::logoSource = {};
        PlayerTest::TearDown();
    }

    static SpriteScreenBack& layer() { return *SpriteScreenBack::inst(); }
    // Backgrounds and resource icons arrive at once, as plain placeholders.
    static void giveScenePicturesAtOnce() {
        SpriteBackground::backgroundSource = [](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
        SpriteScreenBack::iconSource = [](const Kresource&, SpriteScreenBack::IconCallback callback) {
            callback(std::make_shared<plat::Quad>(40, 40));
        };
    }
    void arrive() {
        ASSERT_FALSE(pending.empty());
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(std::make_shared<plat::Sprite>());
    }

    // The gain labels floating on the layer, oldest first.
    static std::vector<const plat::TextField*> labelFields() {
        std::vector<const plat::TextField*> found;
        for (const auto& child : layer().children()) {
            const auto* box = dynamic_cast<const plat::DisplayObjectContainer*>(child.get());
            if (!box || dynamic_cast<const SpriteBackground*>(box) || box->numChildren() == 0) continue;
            if (const auto* text = dynamic_cast<const plat::TextField*>(box->getChildAt(0).get())) found.push_back(text);
        }
        return found;
    }
    static std::vector<std::string> labels() {
        std::vector<std::string> texts;
        for (const plat::TextField* field : labelFields()) texts.push_back(field->text());
        return texts;
    }

    std::vector<SpriteBackground::SpriteCallback> pending;
};
