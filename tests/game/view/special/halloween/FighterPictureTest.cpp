// The fighters circling a monster's fight wear the event's fighter picture on the ladder and each
// boss's own on the boss: the Demon's angel, the T-Rex's caveman and Krampus's kid head, which
// comes with its catching game's pictures. A picture asked for before the event's pictures are in
// comes once they are.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BossFightWorld.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "special/halloween/KmonsterSolo.h"
#include "view/SpriteWorkerRotator.h"
#include "view/WorkerPicture.h"
#include "view/special/halloween/ClickModifierKrampusView.h"
#include "view/special/halloween/FighterPicture.h"

namespace fighterpicturetest {
namespace {

class FighterPictureTest : public BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        for (const char* name : {"angel", "cavemansmall"})
            pictures.addTexture(name, plat::Texture::fromSource(plat::TextureSource::blank(120, 160)));
        WorkerPicture::eventSource = &FighterPicture::getForWorkable;
    }
    void TearDown() override {
        WorkerPicture::eventSource = {};
        BossFightTest::TearDown();
    }

    // The picture the monster's fighters wear, once it is in; none before.
    std::shared_ptr<plat::Texture> pictureOf(Kmonster& kmonster) {
        auto got = std::make_shared<std::shared_ptr<plat::Texture>>();
        WorkerPicture::get(kmonster, [got](std::shared_ptr<plat::Texture> texture) { *got = std::move(texture); });
        until([&] { return *got != nullptr; });
        return *got;
    }
};

TEST_F(FighterPictureTest, TheLadderFightersWearTheHunterAndEachBossItsOwnFighter) {
    const struct {
        Kmonster& kmonster;
        std::shared_ptr<plat::Texture> texture;
    } cases[] = {{Kmonster::Skeleton(), pictures.getTexture("hunter")},
                 {Kmonster::Mummy(), pictures.getTexture("hunter")},
                 {KmonsterSolo::Demon(), pictures.getTexture("angel")},
                 {KmonsterSolo::Trex(), pictures.getTexture("cavemansmall")}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kmonster.name());
        ASSERT_TRUE(row.texture);
        EXPECT_EQ(pictureOf(row.kmonster), row.texture);
    }
    const auto kidhead = pictureOf(KmonsterSolo::Krampus());
    ASSERT_TRUE(ClickModifierKrampusView::assetmanUI()) << "its catching game's pictures asked for";
    EXPECT_EQ(kidhead, ClickModifierKrampusView::picture("kidhead"));
}

TEST_F(FighterPictureTest, APictureAskedForBeforeTheEventsPicturesAreInComesOnceTheyAre) {
    row().assetmanUI = nullptr;
    std::shared_ptr<plat::Texture> got;
    WorkerPicture::get(KmonsterSolo::Demon(), [&got](std::shared_ptr<plat::Texture> texture) { got = std::move(texture); });
    hud.world.advance(1);
    EXPECT_FALSE(got) << "still waiting";
    row().assetmanUI = &pictures;
    hud.world.advance(FighterPicture::secondsRetry + 0.05);
    EXPECT_EQ(got, pictures.getTexture("angel"));
}

TEST_F(FighterPictureTest, TheBossesFixedFighterCirclesItsBossInItsPicture) {
    KmonsterSolo& demon = KmonsterSolo::Demon();
    demon.fSeen = true;
    demon.addWorkerInit();
    ASSERT_EQ(demon.getCWorker(), 1u) << "its fixed fighter on it";
    auto rotator = SpriteWorkerRotator::create(*juggler);
    stage().addChild(rotator);
    shown.push_back(rotator);
    rotator->setWorkable(&demon);
    ASSERT_TRUE(until([&] { return rotator->getCImage() == 1; }));
    const auto* figure = dynamic_cast<const plat::Image*>(rotator->getChildAt(0).get());
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->texture(), pictures.getTexture("angel")) << "in colour, though it hits for 1 a second";
    demon.removeWorkers(true);
}

}  // namespace
}  // namespace fighterpicturetest
