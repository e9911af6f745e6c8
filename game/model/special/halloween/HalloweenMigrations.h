#pragma once
#include <string_view>
#include <vector>

#include "data/Savable.h"

class SpecialDataHalloween;
class SpecialPlayerHalloween;

// The one-time changes an older Halloween record needs on load. Each is marked done by a flag the
// record is written with; a record without the flag was saved before the change and runs it once,
// right after the upgrades are loaded.
struct HalloweenMigration {
    std::string_view flag;
    void (*run)(SpecialPlayerHalloween& specialplayer, SpecialDataHalloween& data);
};

namespace halloween_migrations {

// The balance changes, in the order they run.
const std::vector<HalloweenMigration>& rgbalance();
// Runs every balance change whose flag the record lacks.
void runBalance(const SaveObject& record, SpecialPlayerHalloween& specialplayer, SpecialDataHalloween& data);
// The notice about purchases that did not reach the phone edition before: on the stand-alone
// phone edition, for a record saved without its flag.
void showPaymentNotice(const SaveObject& record);

inline constexpr std::string_view flagPayment = "paymentfix";

}  // namespace halloween_migrations
