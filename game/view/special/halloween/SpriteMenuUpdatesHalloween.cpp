/*
 * Fits the general updates menu to the event by giving it the event's notices, a factory for its
 * own kind of inbox list and the event's leaderboard.
 */
#include "view/special/halloween/SpriteMenuUpdatesHalloween.h"

#include "data/NotMan.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "view/special/halloween/ListUpdatesH.h"

SpriteMenuUpdatesHalloween::SpriteMenuUpdatesHalloween(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                                       SpecialDataHalloween& data)
    : SpriteMenuUpdates(assetman, context, *data.notman, [&assetman, &context, &data](NotMan& notman) {
          return std::make_shared<ListUpdatesH>(assetman, context, widthMax(), heightMax(), notman, data);
      }, SpecialDataHalloween::getLeaderboard()) {}

// Null when there is no inbox list or it is of another type.
std::shared_ptr<ListUpdatesH> SpriteMenuUpdatesHalloween::listUpdatesH() const {
    return std::dynamic_pointer_cast<ListUpdatesH>(listInbox());
}
