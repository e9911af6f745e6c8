/*
 * Names an elf entry after its worker count and scales its work by the event player's temporary
 * factor.
 */
#include "special/WorkerTypeElf.h"

#include <charconv>

#include "special/SpecialPlayer.h"

WorkerTypeElf::WorkerTypeElf(double value, std::string stnameDisplay, SpecialPlayer* specialplayer)
    : WorkerType(Unlisted{}, nameFor(value), stnameDisplay, 0, value, value),
      _stnameShown(std::move(stnameDisplay)),
      _specialplayer(specialplayer) {}

// The shortest text that reads back as the same number.
std::string WorkerTypeElf::nameFor(double value) {
    // Ample for a double's shortest form, which takes at most 24 characters.
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return "Elves" + std::string(buf, result.ptr);
}

// Without a player the factor is 1.
double WorkerTypeElf::dworkSec() const { return _dworkSec * (_specialplayer ? _specialplayer->percentWorkBoost : 1); }
