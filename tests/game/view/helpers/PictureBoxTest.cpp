#include "view/helpers/PictureBox.h"

#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

// A picture fills its room, centred, whether it comes at once or after the room is laid out in
// its row: one that comes late must not land away from the room.
TEST(PictureBox, APictureComingAfterTheRoomIsLaidOutIsFittedAndCentredInIt) {
    for (const bool fLate : {false, true}) {
        SCOPED_TRACE(fLate ? "late" : "at once");
        plat::Sprite row;
        auto box = std::make_shared<PictureBox>(40);
        if (!fLate) box->take(std::make_shared<plat::Quad>(80, 40));
        row.addChild(box);
        box->setPosition(250, 700);
        if (fLate) box->take(std::make_shared<plat::Quad>(80, 40));
        const plat::Rect bounds = box->getBounds(&row);
        EXPECT_DOUBLE_EQ(bounds.x, 250);
        EXPECT_DOUBLE_EQ(bounds.y, 700);
        EXPECT_DOUBLE_EQ(bounds.width, 40);
        EXPECT_DOUBLE_EQ(bounds.height, 40);
    }
}
