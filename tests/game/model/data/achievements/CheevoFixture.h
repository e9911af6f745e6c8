/*
 * Gives achievement tests a clean start by emptying the shared manager, the daily quest and the
 * artifacts before and after each test. The list itself is not loaded by SetUp: a test calls
 * loadShipped, or builds a document with parse.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/NewGamePlusFixture.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/CheevoDaily.h"
#include "data/artifacts/Kartifact.h"
#include "data/building/AttrB.h"

// The shipped achievement list loaded into the base game's manager on a new game; the manager is
// emptied again afterwards.
class CheevoTest : public NewGamePlusFixture {
protected:
    void SetUp() override {
        NewGamePlusFixture::SetUp();
        Cheevo::cheevomanDefault().resetForTests();
        CheevoDaily::clear();
        Kartifact::resetAll();
        Tutorial::fEnabled = false;
    }
    // The shared state is emptied before the base fixture takes down the game beneath it.
    void TearDown() override {
        Cheevo::cheevomanDefault().resetForTests();
        CheevoDaily::clear();
        Kartifact::resetAll();
        NewGamePlusFixture::TearDown();
    }

    static std::string shippedPath() { return std::string(GAME_SOURCE_DIR) + "/content/app/xml/achievements.xml"; }
    static std::shared_ptr<pugi::xml_document> shipped() {
        auto doc = std::make_shared<pugi::xml_document>();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(doc->load_file(shippedPath().c_str()));
        return doc;
    }
    static std::shared_ptr<pugi::xml_document> parse(const std::string& text) {
        auto doc = std::make_shared<pugi::xml_document>();
        // The parse result is ignored, so malformed text still yields a document to hand on.
        doc->load_string(text.c_str());
        return doc;
    }
    static CheevoMan& man() { return Cheevo::cheevomanDefault(); }
    // A failure here returns from this helper only; the calling test goes on.
    void loadShipped() { ASSERT_TRUE(man().loadList({shipped()})); }
    static std::vector<std::string> currentNames() {
        std::vector<std::string> names;
        for (const Cheevo* cheevo : man().rgCurrent()) names.push_back(cheevo->name());
        return names;
    }
};
