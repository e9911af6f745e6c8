/*
 * Checks which display object each loot description turns into, and how that object then moves on
 * the stage. The fixture replaces the static picture sources with fakes that call back at once
 * with named objects, so a name tells which picture was asked for. The parameterised test sends
 * each description through buildDob, while the two last tests call show with a placer and step a
 * virtual clock. The sources are shared by the whole process, so they are set before each test and
 * emptied after it.
 */
#include "view/effects/LootFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "data/building/TestKinds.h"
#include "HudWorld.h"
#include "assets/AssetBlockStones.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "data/artifacts/KartifactPower.h"
#include "data/mine/Kmine.h"
#include "data/worker/Kworker.h"
#include "data/treasure/Loot.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/DobDailyStone.h"
#include "view/ResourceIcon.h"
#include "view/TextFieldVH.h"
#include "view/backscreen/SpriteBackgroundMine.h"

namespace {

// An item of any picture, flying to the top right.
class PictureLoot : public Loot {
public:
    explicit PictureLoot(LootPicture picture) : _picture(std::move(picture)) {}
    // Empty, so a test that shows the item changes nothing of the player's.
    void collect() override {}
    // In fractions of the stage: 1, 0 is the right edge at the top, which is why the flight test
    // expects x near stageWidth() and y near 0.
    LootPoint getPointTweenEnd() const override { return {1, 0}; }
    std::string getName() const override { return "Odd Thing"; }
    // Calls back before returning, so show() can reach its placer within the same call.
    void getDob(const PictureCallback& callback) const override { callback(_picture); }

private:
    LootPicture _picture;
};

class LootFloatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stone pictures arrive at once, named by their index.
        LootFloat::pictureSource = [](AssetBlock& block, int index, LootFloat::DobCallback callback) {
            // No texture is needed, since the tests look only at the type, name and colour of
            // these images.
            auto image = std::make_shared<plat::Image>(nullptr);
            // The outer setName is the image's own, the inner one the fixture's function below.
            // Index 4 of the stone set gives "stone4".
            image->setName(setName(block) + std::to_string(index));
            callback(image);
        };
        LootFloat::workerSource = [](const Kworker& kworker, LootFloat::DobCallback callback) {
            auto image = std::make_shared<plat::Image>(nullptr);
            image->setName("worker " + kworker.nameDisplay());
            callback(image);
        };
        ResourceIcon::source = [](const Kresource& kresource, bool fOn, ResourceIcon::Callback callback) {
            auto image = std::make_shared<plat::Image>(nullptr);
            image->setName("icon " + kresource.getName() + (fOn ? " on" : ""));
            callback(image);
        };
        LootFloat::chestSource = [](int index, int cLock, LootFloat::DobCallback callback) {
            auto sprite = std::make_shared<plat::Sprite>();
            // Both numbers go into the name, so chest(2, 1) must come out as "chest2 locks1" and
            // swapped arguments would show.
            sprite->setName("chest" + std::to_string(index) + " locks" + std::to_string(cLock));
            callback(sprite);
        };
        // Only "Gem" has a texture, 50 wide and 40 high; other names give null.
        DisplayH::setMenuTextures([](const std::string& name) {
            return name == "Gem" ? plat::Texture::fromSource(plat::TextureSource::blank(50, 40)) : std::shared_ptr<plat::Texture>();
        });
        parent = std::make_shared<plat::Sprite>();
        hud.world.stage().addChild(parent);
    }
    // The fakes are static and would outlive the test, so each source is emptied again.
    void TearDown() override {
        parent->removeFromParent(true);
        LootFloat::pictureSource = {};
        LootFloat::chestSource = {};
        LootFloat::workerSource = {};
        ResourceIcon::source = {};
    }
    // The stone and mine sets are recognised by address, since each is a single shared object. Any
    // other set goes by its folder, which is where names such as "city4" come from.
    static std::string setName(const AssetBlock& block) {
        if (&block == &AssetBlockStones::inst()) return "stone";
        if (&block == &SpriteBackgroundMine::pictures()) return "mine";
        return block.stfolder();
    }
    // Returns what buildDob hands over during the call, or null if it has not called back by then.
    // That is enough here because the fakes answer at once.
    static std::shared_ptr<plat::DisplayObject> built(const LootPicture& picture) {
        std::shared_ptr<plat::DisplayObject> dob;
        LootFloat::buildDob(picture, "Odd Thing", [&](std::shared_ptr<plat::DisplayObject> arrived) { dob = arrived; });
        return dob;
    }
    // Frames of 1/60 s on the virtual clock until `t` seconds after the start of the test.
    void advanceTo(double t) {
        // The time is absolute: advanceTo(0.5) steps 30 frames and a following advanceTo(1) only
        // 30 more. The small margin keeps rounding in the summed frames from adding one too many,
        // and a time already passed steps nothing.
        for (; now < t - 1e-9; now += 1.0 / 60) hud.world.engine->step(1.0 / 60);
    }

    HudWorld hud;
    std::shared_ptr<plat::Sprite> parent;
    double now = 0;
};

// A kind of its own, so the catalogue stays as other tests read it.
const Kbuildable& testKind() {
    // Made on first use and kept to the end of the process. The case list is built before the
    // tests run and its check asks for the kind again later, so both must get the same living
    // object.
    static const std::unique_ptr<Kbuilding> kind = makeTestKind({});
    return *kind;
}

// A description and what shows it.
struct DobCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    LootPicture picture;
    // Gets the finished object and tells whether it is the expected one.
    std::function<bool(const plat::DisplayObject&)> fShows;
};
void PrintTo(const DobCase& c, std::ostream* os) { *os << c.name; }

// A class of its own because GoogleTest does not let TEST_F and TEST_P share one suite; the set-up
// is still inherited.
class LootFloatDobTest : public LootFloatTest, public ::testing::WithParamInterface<DobCase> {};

// Recognises the fallback, a text field with the item's name, which descriptions without a picture
// end in. The name is the one built() passes.
bool fNameLabel(const plat::DisplayObject& dob) {
    const auto* text = dynamic_cast<const plat::TextField*>(&dob);
    return text && text->text() == "Odd Thing";
}

}  // namespace

TEST_P(LootFloatDobTest, EachDescriptionBuildsItsPicture) {
    // Asserted rather than expected, as the next line dereferences the object.
    const auto dob = built(GetParam().picture);
    ASSERT_NE(dob, nullptr) << "a picture is always handed over";
    EXPECT_TRUE(GetParam().fShows(*dob)) << dob->typeName() << " " << dob->name();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LootFloatDobTest,
    ::testing::Values(
        DobCase{"AStoneShowsItsPictureOfTheSet", LootPicture::stone(4),
                [](const plat::DisplayObject& dob) {
                    const auto* image = dynamic_cast<const plat::Image*>(&dob);
                    // White is the colour of an image without a tint, so a stone given no colour
                    // must keep it.
                    return image && image->name() == "stone4" && image->color() == plat::colors::kWhite;
                }},
        DobCase{"ATintedStoneIsTinted", LootPicture::stone(7, 0x33AA55),
                [](const plat::DisplayObject& dob) {
                    const auto* image = dynamic_cast<const plat::Image*>(&dob);
                    return image && image->name() == "stone7" && image->color() == 0x33AA55;
                }},
        DobCase{"ATimeStoneShowsItsPictureOfTheSet", LootPicture::stoneAnimated(9),
                [](const plat::DisplayObject& dob) { return dob.name() == "stone9"; }},
        DobCase{"AKnownTextureShowsAsAnImage", LootPicture::ofTexture("Gem"),
                [](const plat::DisplayObject& dob) {
                    // 50 is the width of the fake "Gem" texture, so the image must show it
                    // unscaled.
                    return dynamic_cast<const plat::Image*>(&dob) && std::abs(dob.width() - 50) < 1e-9;
                }},
        DobCase{"AResourceAmountShowsAsALabel", LootPicture::resourceLabel(&Kresource::Stone, 25),
                [](const plat::DisplayObject& dob) { return dynamic_cast<const TextFieldVH*>(&dob) != nullptr; }},
        DobCase{"AResourceAmountOfNoResourceShowsTheName", LootPicture::resourceLabel(nullptr, 25), fNameLabel},
        DobCase{"ADailyRewardShowsItsStone", LootPicture::dailyReward(3),
                [](const plat::DisplayObject& dob) { return dynamic_cast<const DobDailyStone*>(&dob) != nullptr; }},
        DobCase{"ABlueprintShowsTheName", LootPicture::blueprint(), fNameLabel},
        DobCase{"AChestShowsItsKindWithItsLocks", LootPicture::chest(2, 1),
                [](const plat::DisplayObject& dob) { return dob.name() == "chest2 locks1"; }},
        DobCase{"AMapShowsTheCityMapTinted", LootPicture::map(0xFFD700),
                [](const plat::DisplayObject& dob) {
                    const auto* image = dynamic_cast<const plat::Image*>(&dob);
                    return image && image->name() == "city4" && image->color() == 0xFFD700;
                }},
        DobCase{"ASilhouetteOfNoBuildingShowsTheName", LootPicture::silhouette(nullptr), fNameLabel},
        DobCase{"AResourceIconComesBare", LootPicture::resourceIcon(Kresource::Coal, false),
                [](const plat::DisplayObject& dob) { return dob.name() == "icon Coal"; }},
        DobCase{"AResourceIconComesOnItsBackground", LootPicture::resourceIcon(Kresource::Coal, true),
                [](const plat::DisplayObject& dob) { return dob.name() == "icon Coal on"; }},
        DobCase{"ALabelShowsItsTextAtItsSize", LootPicture::label("50%", 100),
                [](const plat::DisplayObject& dob) {
                    const auto* text = dynamic_cast<const plat::TextField*>(&dob);
                    // The requested size is divided by the asset scale: at a scale of 2, 100
                    // becomes a font size of 50.
                    return text && text->text() == "50%" &&
                           std::abs(text->format().size - 100 / AssetScale::scale()) < 1e-9;
                }},
        DobCase{"AMineShowsItsKindsPicture", LootPicture::mine(Kmine::CoalMine),
                [](const plat::DisplayObject& dob) {
                    return dob.name() == "mine" + std::to_string(Kmine::CoalMine.valueAsset());
                }},
        DobCase{"AMineOfNoKindShowsTheName", [] {
                    // The description is made with a kind and the pointer then cleared, in a
                    // lambda called on the spot, to get a mine without one.
                    LootPicture picture = LootPicture::mine(Kmine::CoalMine);
                    picture.kmine = nullptr;
                    return picture;
                }(), fNameLabel},
        DobCase{"AWorkerShowsItsKindsPicture", LootPicture::worker(Kworker::Builder),
                [](const plat::DisplayObject& dob) { return dob.name() == "worker " + Kworker::Builder.nameDisplay(); }},
        DobCase{"ABuildingShowsThePictureOfItsSet", LootPicture::buildable(testKind(), 0),
                [](const plat::DisplayObject& dob) { return dob.name() == testKind().stfolder() + "0"; }},
        DobCase{"AnArtifactShowsItsPicture", LootPicture::artifact(KartifactPower::Sapphire),
                [](const plat::DisplayObject& dob) {
                    return dob.name() == "artifacts" + std::to_string(KartifactPower::Sapphire.iasset());
                }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Follows one picture through 8 bobbing legs and then the flight. Odd legs go up and even ones
// come down, so after an even number it is back at y 500 when the flight begins.
TEST_F(LootFloatTest, ThePictureFadesInBobsThenFliesToItsPlaceAndIsGone) {
    PictureLoot loot(LootPicture::stone(2));
    std::shared_ptr<plat::DisplayObject> shown;
    // The placer sets the position and puts the picture on the stage; the bobbing is measured from
    // the y it chose. Keeping a shared pointer lets the test look at the picture even after it has
    // been removed.
    LootFloat::show(loot, 8, [&](std::shared_ptr<plat::DisplayObject> dob) {
        dob->setPosition(100, 500);
        parent->addChild(dob);
        shown = dob;
    });
    ASSERT_NE(shown, nullptr);
    // No frame has run yet, so show() itself must have made the picture invisible.
    EXPECT_NEAR(shown->alpha(), 0, 1e-9) << "it fades in";
    // The rise is also divided by the asset scale.
    const double dyUp = LootFloat::dyFloat / AssetScale::scale();
    advanceTo(LootFloat::secondsFloatLeg);
    EXPECT_NEAR(shown->alpha(), 1, 1e-9);
    EXPECT_NEAR(shown->y(), 500 - dyUp, 1) << "the first leg goes up";
    advanceTo(2 * LootFloat::secondsFloatLeg);
    EXPECT_NEAR(shown->y(), 500, 1) << "the second comes back down";
    const double tBobbed = 8 * LootFloat::secondsFloatLeg;
    // Three frames before the last leg ends.
    advanceTo(tBobbed - 0.05);
    EXPECT_EQ(shown->parent(), parent.get()) << "still bobbing";
    // Bobbing is purely vertical, so x has not changed at all.
    EXPECT_NEAR(shown->x(), 100, 1e-9);
    // Just before the flight ends the picture still exists, and its values are close to the final
    // ones; hence the loose tolerances.
    advanceTo(tBobbed + LootFloat::secondsFly - 0.05);
    ASSERT_EQ(shown->parent(), parent.get()) << "still flying";
    EXPECT_NEAR(shown->x(), StageHelper::stageWidth(), 5) << "nearly at the top right";
    EXPECT_NEAR(shown->y(), 0, 5);
    // An eighth of a turn, in radians.
    EXPECT_NEAR(shown->rotation(), std::numbers::pi / 4, 0.02);
    EXPECT_NEAR(shown->scaleX(), LootFloat::scaleFlown, 0.02);
    advanceTo(tBobbed + LootFloat::secondsFly + 0.1);
    // Arriving both takes the picture off its parent and disposes it.
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_TRUE(shown->isDisposed());
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(LootFloatTest, APictureThePlacerDoesNotPutUpIsLeftAlone) {
    PictureLoot loot(LootPicture::blueprint());
    std::shared_ptr<plat::DisplayObject> refused;
    // This placer keeps the picture but adds it to no parent, which is how a placer turns it down.
    LootFloat::show(loot, 8, [&](std::shared_ptr<plat::DisplayObject> dob) { refused = dob; });
    ASSERT_NE(refused, nullptr);
    advanceTo(20);
    EXPECT_FALSE(refused->isDisposed());
    // A picture that is put up starts at alpha 0, so a value of 1 shows that not even the fade was
    // begun.
    EXPECT_NEAR(refused->alpha(), 1, 1e-9);
}
