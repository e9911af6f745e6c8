// The Halloween event joins the game wherever its library is linked: a static object registers
// the event with the framework's list of linked events, and start-up hands the event's plug-in
// to the Halloween row. The row itself is the framework's, made before any registration runs;
// the plug-in names the event's classes, which the base game never does. The programs link the
// library whole (game_link_events), so the linker keeps this file though nothing calls into it.
#include <memory>

#include "special/Kspecialevent.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

namespace {

void registerHalloween() {
    Kspecialevent::Halloween.setPlugin(
        {[] { return std::make_unique<SpecialDataHalloween>(); },
         [](SpecialData& specialdata) {
             return std::make_unique<SpecialPlayerHalloween>(static_cast<SpecialDataHalloween&>(specialdata));
         },
         [](const SaveObject& record) { return SpecialPlayerHalloween::checkObject(record); }});
}

[[maybe_unused]] const bool fLinked = Kspecialevent::linkEvent(&registerHalloween);

}  // namespace
