#pragma once
#include "WidgetWorld.h"

#include <memory>
#include <string>
#include <vector>

#include "OpenDialogs.h"
#include "data/Kability.h"
#include "data/Player.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/stones/Kstone.h"
#include "view/helpers/CalloutH.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"
#include "view/backscreen/SpriteBackground.h"
#include "view/backscreen/SpriteBackgroundCity.h"
#include "view/backscreen/SpriteBackgroundLogo.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/effects/LootFloat.h"

// A new game on a headless HUD stage whose scenes, city pictures (800 x 500) and stones (60 x 60)
// arrive at once as placeholders (the home logo too), the scene layer on the stage, with cities the test places. Dialogs, call-outs, the scene
// layer and the plunder ability are put back afterwards.
class CityTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        resetScenes();
        // On the stage, where call-outs open.
        stage().addChild(SpriteScreenBack::inst());
        SpriteBackgroundCity::pictureSource = [](AssetBlock&, int index, SpriteBackgroundCity::PictureCallback callback) {
            auto picture = std::make_shared<plat::Quad>(800, 500);
            picture->setName("cityPicture" + std::to_string(index));
            callback(picture);
        };
        SpriteKstoneDraggable::pictureSource = [](AssetBlock&, int, SpriteKstoneDraggable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(60, 60));
        };
        LootFloat::pictureSource = [](AssetBlock&, int, LootFloat::DobCallback callback) {
            callback(std::make_shared<plat::Quad>(60, 60));
        };
        SpriteBackgroundLogo::logoSource = [](auto callback) {
            callback(plat::Texture::fromSource(plat::TextureSource::blank(500, 200)));
        };
        Kability::CityPlunder.lock();
    }
    void TearDown() override {
        closeOpenDialogs();
        CalloutH::destroyCallouts();
        ScreenMan::current.reset();
        SpriteScreenBack::inst()->reset();
        SpriteScreenBack::inst()->removeFromParent();
        SpriteBackgroundCity::pictureSource = {};
        SpriteKstoneDraggable::pictureSource = {};
        LootFloat::pictureSource = {};
        SpriteBackgroundLogo::logoSource = {};
        Kability::CityPlunder.lock();
        WidgetTest::TearDown();
    }

    // An empty scene layer whose backgrounds arrive at once.
    static void resetScenes() {
        SpriteScreenBack::inst()->reset();
        SpriteBackground::backgroundSource = [](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
    }
    // A city of the kind read from a record, with the prices given; with fDeal it carries a deal.
    static City& cityAt(double meters, std::vector<std::pair<std::string, double>> prices = {{"Lumber", 9}},
                        Kcity& kcity = Kcity::Basic, bool fDeal = false) {
        SaveObject record = City(kcity, meters).getObjectSave();
        record["id"] = City::idCurrent;
        SaveObject rgresval = SaveObject::array();
        for (const auto& [name, value] : prices) rgresval.push_back({{"kresource", name}, {"value", value}});
        record["rgresval"] = rgresval;
        if (fDeal) record["citydeal"] = {{"stid", "Trade"}, {"multiplier", 1}, {"seed", 7}};
        Player::inst().rgcity.push_back(City::createFromObject(record));
        return *Player::inst().rgcity.back();
    }
    static void holdCityStones(int count) {
        Player& player = Player::inst();
        player.removeStone(KstoneOther::City, player.getStoneValue(KstoneOther::City), false);
        if (count > 0) player.addStone(KstoneOther::City, count, false, false);
    }
    static bool fOwned(const City* city) {
        for (const auto& owned : Player::inst().rgcity)
            if (owned.get() == city) return true;
        return false;
    }

    // Every text shown in the tree, depth first.
    static void collectTexts(const plat::DisplayObject& dob, std::vector<std::string>& texts) {
        if (!dob.visible()) return;
        if (const auto* field = dynamic_cast<const plat::TextField*>(&dob)) texts.push_back(field->text());
        if (const auto* box = dynamic_cast<const plat::DisplayObjectContainer*>(&dob))
            for (const auto& child : box->children()) collectTexts(*child, texts);
    }
    static std::vector<std::string> textsOf(const plat::DisplayObject& dob) {
        std::vector<std::string> texts;
        collectTexts(dob, texts);
        return texts;
    }
    // The texts of the dialogs open, the oldest first.
    static std::vector<std::string> dialogTexts() { return textsOf(PopupManMine::inst()->root()); }
    static bool fShows(const std::vector<std::string>& texts, const std::string& st) {
        for (const auto& text : texts)
            if (text.find(st) != std::string::npos) return true;
        return false;
    }
};
