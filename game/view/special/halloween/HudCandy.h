#pragma once
#include <memory>

class CandyUpsell;
class SpecialDataHalloween;
class SpriteUIHalloween;
struct ScreenContext;

// What the event's HUD does for the candies: the candies follow the monster of the fight the HUD
// shows (none once the HUD has gone), and its Stones option opens the candy menu, which may offer
// the HUD's discount bag.
void followMonsterWithCandies(SpecialDataHalloween& specialdata, std::weak_ptr<SpriteUIHalloween> hud);
void openMenuCandy(SpecialDataHalloween& specialdata, SpriteUIHalloween& hud, const std::shared_ptr<ScreenContext>& context,
                   std::shared_ptr<CandyUpsell> upsell);
