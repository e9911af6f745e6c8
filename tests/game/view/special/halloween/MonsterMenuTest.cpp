/*
 * Drives the monster chooser and its list of rows on a headless stage, with the Halloween event
 * running. The fixture replaces each source of pictures with one that answers at once, so rows are
 * complete after a validate and a short advance. Tests then find a row by its monster, change the
 * model and read the same row again, or trigger its button and look at which monster was handed
 * on. Monsters, picture sources and the tutorial's flag are shared between tests, so what a test
 * or the fixture changes there is put back at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "data/Kresource.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/LayoutCheck.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/display/TextField.h"
#include "special/TutSpecial.h"
#include "special/halloween/HalloweenWorld.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/WorkerTypeHalloween.h"
#include "view/ResourceIcon.h"
#include "view/ScreenContext.h"
#include "view/TutSpecialArrow.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ItemRendererVH.h"
#include "view/special/halloween/ItemRendererMonster.h"
#include "view/special/halloween/ListMonster.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"
#include "view/special/halloween/SpriteMenuMonster.h"
#include "MonsterViewWorld.h"
#include "view/support/StageWorld.h"

namespace {

// Makes a one-colour texture. The surface is filled directly, so the source is told of the new
// pixels before the texture is made from it. SDL_FillRect with no rectangle covers the whole
// surface and takes the colour as a raw pixel value; the top byte is the alpha, 0xFF for opaque.
std::shared_ptr<plat::Texture> plain(int width, int height, std::uint32_t argb) {
    auto source = plat::TextureSource::blank(width, height);
    SDL_FillRect(source->surface(), nullptr, argb);
    source->pixelsChanged();
    return plat::Texture::fromSource(source);
}

// The Halloween event running on a headless stage of 800 x 1280 (asset scale 2), with the menus'
// pictures, resource icons and monster figures that arrive at once, the figures counted.
class MonsterMenuTest : public HalloweenWorld {
protected:
    // The event is started before any menu is built, and the engine is put into the context the
    // menus receive. Picture sizes are divided by the asset scale, so at scale 2 a width of 1360
    // becomes 680.
    void SetUp() override {
        HalloweenWorld::SetUp();
        startEvent();
        ItemRendererVH::resetStandardSize();
        AssetHost::setJuggler(&world.engine->juggler());
        context->engine = world.engine.get();
        const double S = AssetScale::scale();
        std::map<std::string, std::shared_ptr<plat::Texture>> menu{
            {"Bg_MenuGroup", plain(static_cast<int>(1360 / S), static_cast<int>(342 / S), 0xFFEFE2C4)},
            {"Bg_MenuGroup_Arrow", plain(static_cast<int>(60 / S), static_cast<int>(90 / S), 0xFF553311)},
            {"Menu_Resources_X", plain(static_cast<int>(60 / S), static_cast<int>(60 / S), 0xFFCC0000)}};
        // The map is captured by value, because the lookup outlives this method. A name that isn't
        // in it yields no texture.
        DisplayH::setMenuTextures([menu](const std::string& name) -> std::shared_ptr<plat::Texture> {
            const auto it = menu.find(name);
            return it == menu.end() ? nullptr : it->second;
        });
        assetmanMenu.addTexture("Bg_Menu", plain(static_cast<int>(1400 / S), static_cast<int>(1200 / S), 0xFF8A6A4A));
        ResourceIcon::source = [](const Kresource& kresource, bool, ResourceIcon::Callback callback) {
            auto icon = std::make_shared<plat::Image>(plain(40, 40, 0xFF2266AA));
            icon->setName(kresource.getName());
            callback(std::move(icon));
        };
        // Calls back before it returns, so a row has its picture straight away, and counts the
        // requests by monster id so that a test can tell a kept picture from a new one.
        figureSource = [this](const Kmonster& kmonster, ListMonster::TextureCallback callback) {
            ++cFigureAsked[kmonster.id()];
            callback(plain(300, 400, 0xFFFFFFFF));
        };
    }
    // Views go first, while the sources and the juggler they were built with are still in place.
    // The base fixture is torn down last, after the monsters, which outlive the test, have lost
    // their fighters.
    void TearDown() override {
        if (chooser) chooser->removeFromParent(true);
        if (list) list->removeFromParent(true);
        chooser.reset();
        list.reset();
        ResourceIcon::source = {};
        DisplayH::setMenuTextures({});
        AssetHost::setJuggler(nullptr);
        ItemRendererVH::resetStandardSize();
        for (Kmonster* kmonster : Kmonster::rg()) kmonster->removeWorkers(true);
        HalloweenWorld::TearDown();
    }

    // Has to run before row(), which reads the list without checking that there is one. Validating
    // lays the rows out and the short advance lets them settle. The width comes to 0.96 x 800 =
    // 768.
    void showList() {
        list = std::make_shared<ListMonster>(assetmanMenu, context, 0.96 * world.stage().stageWidth(), 2000,
                                             [this](Kmonster& kmonster) { chosen.push_back(&kmonster); },
                                             plain(100, 120, 0xFF333333), figureSource);
        world.stage().addChild(list);
        list->validate();
        world.advance(0.05);
    }
    // Finds the row by the address of its monster among the rows in view, and gives null when
    // there is none. The row still belongs to the list, so the pointer is good only while the list
    // keeps it.
    ItemRendererMonster* row(const Kmonster& kmonster) const {
        for (const auto& shown : list->rowsInView())
            if (auto* rendered = dynamic_cast<ItemRendererMonster*>(shown.get()); rendered && rendered->kmonster() == &kmonster)
                return rendered;
        return nullptr;
    }
    // Null when the row has no child of that name or when the child isn't an image, so tests
    // assert it before reading a colour.
    static std::shared_ptr<plat::Image> picture(const ItemRendererMonster& rendered) {
        return std::dynamic_pointer_cast<plat::Image>(rendered.sprite()->getChildByName("monsterPicture"));
    }
    // Triggers the button's event directly, bubbling, without a touch on the stage. It tests what
    // a row does with a tap, not whether the button can be hit.
    static void tap(const ItemRendererMonster& rendered) { rendered.button()->dispatchEventWith(plat::events::kTriggered, true); }

    StageWorld world{800, 1280};
    // What the event's HUD hands its menus: here the stage's engine.
    std::shared_ptr<ScreenContext> context = std::make_shared<ScreenContext>();
    AssetStore assetmanMenu;
    ListMonster::FigureSource figureSource;
    std::map<std::string, int> cFigureAsked;
    std::shared_ptr<ListMonster> list;
    std::shared_ptr<SpriteMenuMonster> chooser;
    std::vector<Kmonster*> chosen;
};

// Each further game adds to the list and keeps the earlier order: 4 monsters, then 6, 8 and 12.
// The number of the game is set before each list is made, since the list picks its monsters when
// it is built. These lists stay off the stage; their collection is enough.
TEST_F(MonsterMenuTest, TheChooserListsTheMonstersOfTheCurrentGameAndNeverTheGhost) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"Skeletons", "Mummies", "Zombies", "Cthulhu"}},
        {1, {"Skeletons", "Mummies", "Zombies", "Cthulhu", "Werewolves", "Cthulhu Prime"}},
        {2, {"Skeletons", "Mummies", "Zombies", "Cthulhu", "Werewolves", "Cthulhu Prime", "Vampires", "Shadow Cthulhu"}},
        {4, {"Skeletons", "Mummies", "Zombies", "Cthulhu", "Werewolves", "Cthulhu Prime", "Vampires", "Shadow Cthulhu",
             "Aliens", "Ghost Cthulhu", "Orvids", "Cthulhu Forever"}},
    };
    for (const auto& [iNewGame, rgname] : cases) {
        hplayer().iNewGame = iNewGame;
        ListMonster made(assetmanMenu, context, 600, 800, {}, nullptr, figureSource);
        std::vector<std::string> names;
        for (const auto& item : made.listcollection()->items()) names.push_back(static_cast<const ItemMonster&>(*item).kmonster->name());
        EXPECT_EQ(names, rgname) << "new game " << iNewGame;
    }
    hplayer().iNewGame = 0;
    // Back in game 0, neither of these two would be listed by default: the Ghost is left out in
    // each case above and the Orvid appears in game 4. Both being there shows that a given list is
    // taken as it is.
    ListMonster given(assetmanMenu, context, 600, 800, {}, nullptr, figureSource, {&Kmonster::Ghost(), &Kmonster::Orvid()});
    EXPECT_EQ(given.listcollection()->items().size(), 2u) << "a given list is not filtered";
}

// The row pointer is fetched once and read again after the unlock, so the row has to rebuild
// itself in place when its monster changes. The same tap is tried before and after: first nothing
// is chosen, then the Mummy.
TEST_F(MonsterMenuTest, ALockedMonsterIsASilhouetteWithoutNameOrStocksThatIgnoresTapsUntilItIsUnlocked) {
    showList();
    ItemRendererMonster* mummy = row(Kmonster::Mummy());
    ASSERT_NE(mummy, nullptr);
    EXPECT_EQ(mummy->labelName()->text(), "????");
    ASSERT_TRUE(mummy->labelLocked());
    EXPECT_EQ(mummy->labelLocked()->text(), "LOCKED");
    EXPECT_TRUE(mummy->rglabelStock().empty());
    ASSERT_TRUE(picture(*mummy));
    EXPECT_EQ(picture(*mummy)->color(), 0x000000u);
    tap(*mummy);
    EXPECT_TRUE(chosen.empty()) << "a locked monster cannot be chosen";

    Kmonster::Mummy().setLocked(false);
    EXPECT_EQ(mummy->labelName()->text(), "Mummies");
    EXPECT_FALSE(mummy->labelLocked());
    EXPECT_EQ(mummy->rglabelStock().size(), 2u) << "its main and its rare resource";
    ASSERT_TRUE(picture(*mummy));
    EXPECT_EQ(picture(*mummy)->color(), 0xFFFFFFu);
    tap(*mummy);
    EXPECT_EQ(chosen, std::vector<Kmonster*>{&Kmonster::Mummy()});
    // The silhouette and the coloured picture come from one request; the two differ in the tint,
    // black against white.
    EXPECT_EQ(cFigureAsked["mumm"], 1) << "the picture is made once and kept";
    // The Mummy outlives the test, so its lock is put back.
    Kmonster::Mummy().setLocked(true);
}

// Nothing is validated or advanced between a change in the model and the check, so the stock label
// and the fighters' stack must follow within the call itself.
TEST_F(MonsterMenuTest, AnUnlockedRowShowsTheStocksLiveAndAStackOfItsFighters) {
    showList();
    ItemRendererMonster* skeleton = row(Kmonster::Skeleton());
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->labelName()->text(), "Skeletons");
    ASSERT_EQ(skeleton->rglabelStock().size(), 2u);
    Kmonster::Skeleton().kresource()->setValue(12'345);
    EXPECT_EQ(skeleton->rglabelStock()[0]->text(), "12,345");

    EXPECT_EQ(skeleton->cFighterShown(), 0);
    WorkerTypeHalloween& fighter = *hplayer().getRgWorkertype().front();
    ASSERT_TRUE(Kmonster::Skeleton().addWorkerMonster(fighter));
    EXPECT_EQ(skeleton->cFighterShown(), 1);
    // The cast gives null for a missing child as well as for one that isn't a container, so the
    // ASSERT covers both.
    auto* stack = dynamic_cast<plat::DisplayObjectContainer*>(skeleton->sprite()->getChildByName("fighterStack").get());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->numChildren(), 1);
    Kmonster::Skeleton().removeWorkerMonster(fighter);
    EXPECT_EQ(skeleton->cFighterShown(), 0);
}

TEST_F(MonsterMenuTest, ABeatenCthulhuIsCrossedOutAndCanStillBeChosenWhileItWaitsToBeCollected) {
    Kmonster& cthulhu = Kmonster::Cthulhu();
    // Unlocked and beaten before the list is built, so the row starts out crossed out. The unlock
    // matters: a locked row ignores taps, and the test would then say nothing about the cross.
    cthulhu.setLocked(false);
    cthulhu.setHpCurrent(0);
    showList();
    ItemRendererMonster* crossed = row(cthulhu);
    ASSERT_NE(crossed, nullptr);
    EXPECT_TRUE(crossed->fCrossShown());
    tap(*crossed);
    EXPECT_EQ(chosen, std::vector<Kmonster*>{&cthulhu}) << "its fight screen collects it";
    // Hit points and lock are put back, as the Cthulhu is shared with other tests.
    cthulhu.setHpCurrent(cthulhu.getHpTotal());
    cthulhu.setLocked(true);
}

// Covers both ways out of the chooser. Choosing a row hands the monster on, sends the close event
// and takes the chooser off the stage; the close button sends the event too but leaves the number
// of chosen monsters at 1.
TEST_F(MonsterMenuTest, ChoosingAMonsterHandsItOnAndClosesTheChooser) {
    chooser = std::make_shared<SpriteMenuMonster>(assetmanMenu, context,
                                                  [this](Kmonster& kmonster) { chosen.push_back(&kmonster); },
                                                  plain(100, 120, 0xFF333333), figureSource);
    int cClosed = 0;
    // The listener ends with the test body, ahead of the counter it refers to, so removing the
    // chooser in TearDown can't reach a dead counter.
    const plat::ScopedListener closed(*chooser, SpriteMenuMonster::EVENT_CLOSE, [&cClosed](plat::Event&) { ++cClosed; });
    world.stage().addChild(chooser);
    chooser->list()->validate();
    // row() searches the fixture's list, so it is pointed at the chooser's own for the search.
    list = chooser->list();
    ItemRendererMonster* skeleton = row(Kmonster::Skeleton());
    ASSERT_NE(skeleton, nullptr);
    tap(*skeleton);
    EXPECT_EQ(chosen, std::vector<Kmonster*>{&Kmonster::Skeleton()});
    EXPECT_EQ(cClosed, 1);
    EXPECT_EQ(chooser->parent(), nullptr);
    // Given up again, so that TearDown leaves the chooser's list to the chooser.
    list.reset();

    // Closing took the chooser off the stage, but the fixture still holds it, so the same object
    // can be shown a second time.
    world.stage().addChild(chooser);
    chooser->buttonClose()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(cClosed, 2);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(MonsterMenuTest, TheChooserHangsFromTheTopAndPassesTheLayoutCheck) {
    // No callback for a chosen monster is given, as no row is tapped here.
    chooser =
        std::make_shared<SpriteMenuMonster>(assetmanMenu, context, nullptr, plain(100, 120, 0xFF333333), figureSource);
    world.stage().addChild(chooser);
    chooser->list()->validate();
    world.advance(0.1);
    const plat::Rect bounds = chooser->getBounds(nullptr);
    const double stageWidth = world.stage().stageWidth(), stageHeight = world.stage().stageHeight();
    EXPECT_NEAR(bounds.y, 0, 1e-6);
    // 0.6 x 1280 = 768: the open chooser leaves at least the lower two fifths of the stage free.
    EXPECT_LE(bounds.bottom(), 0.6 * stageHeight);
    EXPECT_GE(bounds.x, 0);
    EXPECT_LE(bounds.right(), stageWidth + 1e-6);
    EXPECT_TRUE(chooser->buttonClose()->visible());

    EXPECT_EQ(world.layoutFaults(*chooser, "monsterChooser"), "");

    // The limit is 0.3 x 1280 = 384 from the top. The background must end right there, and the
    // list gets 95 % of that height, 364.8, checked to within one unit. The close button hides
    // while the chooser is up and returns with moveDown.
    chooser->moveUp(0.3 * stageHeight);
    EXPECT_FALSE(chooser->buttonClose()->visible());
    const auto& inner = static_cast<plat::DisplayObjectContainer&>(*chooser->getChildAt(0));
    EXPECT_NEAR(inner.getChildByName("chooserBackground")->getBounds(nullptr).bottom(), 0.3 * stageHeight, 1e-6)
        << "the panel ends at the limit";
    EXPECT_NEAR(chooser->list()->viewHeight(), 0.95 * 0.3 * stageHeight, 1);
    chooser->moveDown();
    EXPECT_TRUE(chooser->buttonClose()->visible());
}

TEST_F(MonsterMenuTest, WhileTheTutorialRunsTheChoosersArrowPointsAtTheFirstRow) {
    // The pass without the tutorial comes first and must leave no arrow, which shows that the
    // arrow in the second pass is due to the flag.
    for (const bool fRunning : {false, true}) {
        TutSpecial::fTutorialRunning = fRunning;
        // Cleared in each pass, so an arrow found below can only come from the chooser made in
        // this pass.
        TutSpecialArrow::setImageArrow(nullptr);
        chooser =
        std::make_shared<SpriteMenuMonster>(assetmanMenu, context, nullptr, plain(100, 120, 0xFF333333), figureSource);
        world.stage().addChild(chooser);
        const auto& arrow = TutSpecialArrow::imageArrow();
        ASSERT_EQ(static_cast<bool>(arrow), fRunning);
        if (fRunning) {
            EXPECT_TRUE(chooser->isAncestorOf(arrow.get()));
            const plat::Point at = arrow->localToGlobal({0, 0});
            EXPECT_NEAR(at.x, chooser->list()->x() + 90, 1e-6) << "180 units at asset scale 2";
            EXPECT_NEAR(at.y, chooser->list()->y() + 250, 1e-6);
        }
        chooser->removeFromParent(true);
    }
    // Flag and arrow are static and would otherwise carry over into later tests.
    TutSpecial::fTutorialRunning = false;
    TutSpecialArrow::setImageArrow(nullptr);
}

// The alpha of the picture's pixel at (x, y), in pixels.
int alphaAt(const plat::Texture& texture, int x, int y) {
    SDL_Surface* surface = texture.source().surface();
    SDL_LockSurface(surface);
    // The pitch is the length of a row in bytes and may exceed the width times four, so the step
    // down is made on a byte pointer and the step across on 32-bit pixels. This needs a surface of
    // four bytes a pixel, and x and y inside it. The pixel is copied out before the surface is
    // unlocked.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    SDL_UnlockSurface(surface);
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return a;
}

TEST_F(MonsterMenuTest, EachRowsPictureIsItsMonstersOwnFigureDrawnOnceToFillTheIconBox) {
    std::map<std::string, int> cDrawn;
    // Takes the place of the fixture's figure source: the list below is made without one, so its
    // pictures are drawn from the fight screen's figures. Counting by id shows how often each
    // figure is asked for.
    SpriteBackgroundMonster::figureSource = [&cDrawn](const Kmonster& kmonster, SpriteBackgroundMonster::FigureCallback callback) {
        ++cDrawn[kmonster.id()];
        callback(makeTestFigure());
    };
    list = std::make_shared<ListMonster>(assetmanMenu, context, 0.96 * world.stage().stageWidth(), 2000,
                                         [this](Kmonster& kmonster) { chosen.push_back(&kmonster); },
                                         plain(100, 120, 0xFF333333));
    world.stage().addChild(list);
    list->validate();
    world.advance(0.05);
    for (Kmonster* kmonster : {&Kmonster::Skeleton(), &Kmonster::Mummy(), &Kmonster::Zombie(), &Kmonster::Cthulhu()}) {
        SCOPED_TRACE(kmonster->name());
        ItemRendererMonster* rendered = row(*kmonster);
        ASSERT_NE(rendered, nullptr);
        const auto image = picture(*rendered);
        ASSERT_TRUE(image);
        const plat::Texture& drawn = *image->texture();
        // The figure's body stands 40 x 60 units: it fills the 1060-unit box's height at asset scale 2.
        EXPECT_NEAR(drawn.height(), 530, 1);
        EXPECT_NEAR(drawn.width(), 530.0 * 400 / 600, 1);
        // (176, 265) is the middle of a picture of 353 x 530, and (5, 5) lies just inside its
        // corner. A picture that kept empty space around the body would be clear at the corner.
        EXPECT_GT(alphaAt(drawn, 176, 265), 0) << "the figure's body is drawn";
        EXPECT_GT(alphaAt(drawn, 5, 5), 0) << "from the figure's own corner: the room around it is left out";
    }
    int cDelivered = 0;
    // Asked for once more, the picture arrives at once while the count of drawn figures stays at
    // 1, so it comes from what the list has kept. The map is compared as a whole, so a fifth
    // figure being drawn would fail as well.
    list->picture(Kmonster::Skeleton(), [&cDelivered](std::shared_ptr<plat::DisplayObject>) { ++cDelivered; });
    EXPECT_EQ(cDelivered, 1);
    EXPECT_EQ(cDrawn, (std::map<std::string, int>{{"skel", 1}, {"mumm", 1}, {"zomb", 1}, {"cthul", 1}}))
        << "each figure drawn once for the list";
    // The source refers to the local map, so it is removed before the map goes.
    SpriteBackgroundMonster::figureSource = nullptr;
}

}  // namespace
