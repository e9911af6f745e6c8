#pragma once

#include "data/Savable.h"

class SpecialDataHalloween;
class SpecialPlayerHalloween;

// The one-time changes an older Halloween record needs on load. Each is marked done by a flag the
// record is written with; a record without the flag was saved before the change and runs it once.
namespace halloween_migrations {

// Runs every balance change whose flag the record lacks, in the order they were made; right after
// the upgrades are loaded, whose levels some of them scale by.
void runBalance(const SaveObject& record, SpecialPlayerHalloween& specialplayer, SpecialDataHalloween& data);
// Krampus's fight was rebuilt: a record saved before starts it again from its first life, open
// from the world that opens it. Right after the monsters are loaded.
void restartKrampus(const SaveObject& record, const SpecialPlayerHalloween& specialplayer);
// The notice about purchases that did not reach the phone edition before: on the stand-alone
// phone edition, for a record saved without its flag; its close button waits until it is read.
inline constexpr int secondsPaymentNoticeLocked = 4;
void showPaymentNotice(const SaveObject& record);

}  // namespace halloween_migrations
