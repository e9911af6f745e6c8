// The event's question, progress, end dialog and end display at every screen size the catalogue
// looks at, each looked at by the layout check. Each size is a test of its own, in a process of
// its own, as the event's other screens are.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EventViewWorld.h"
#include "app/Ktimespecial.h"
#include "data/Kresource.h"
#include "data/commands/EventCommands.h"
#include "view/special/DlgSpecialEventFinish.h"
#include "view/special/DlgSpecialEventProgress.h"
#include "view/special/DlgSpecialEventYesNo.h"
#include "view/special/SpriteSpecialEndDisplay.h"

namespace {

template <class World>
class EventEndScreensLayoutTest : public World {};

using Sizes = testing::Types<EventViewAt<400, 640>, EventViewAt<500, 800>, EventViewAt<800, 1280>>;
TYPED_TEST_SUITE(EventEndScreensLayoutTest, Sizes);

TYPED_TEST(EventEndScreensLayoutTest, TheEventsEndScreensReadWell) {
    this->installPictures({"mascot", "currency", "buttonPlus", "home"});
    ASSERT_TRUE(this->loadUI());

    auto question = DlgSpecialEventYesNo::show({"Are you sure you'd like to spend 40 Sparks to unlock this Sled?"}, [] {});
    this->hud.world.advance(3);
    EXPECT_EQ(this->layoutFaults(*question, "event-question"), "");
    question->close();

    this->event->player()->cCandy = 1234;
    auto progress = DlgSpecialEventProgress::show(this->data());
    this->hud.world.advance(3);
    EXPECT_EQ(this->layoutFaults(*progress, "event-progress"), "");
    progress->close();

    auto finish = DlgSpecialEventFinish::show(this->event->row, EventCommands::Finish{3, 1'641'750, 12}, [] {});
    this->hud.world.advance(5);
    EXPECT_EQ(this->layoutFaults(*finish, "event-finish"), "");
    finish->close();

    auto display = std::make_shared<SpriteSpecialEndDisplay>(
        nullptr, nullptr, &Kresource::Experience, this->event->period,
        SpriteSpecialEndDisplay::Colors{0xFFFFFF, 0x9386E6, 0xF298F4, 0x000000});
    this->stage().addChild(display);
    display->build();
    this->hud.world.advance(1);
    EXPECT_EQ(this->layoutFaults(*display, "event-end-display"), "");
}

}  // namespace
