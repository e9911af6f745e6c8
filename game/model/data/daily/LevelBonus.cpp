#include "data/daily/LevelBonus.h"

#include <cstdint>

#include "data/SaveFields.h"
#include "helpers/MathH.h"
#include "helpers/TimeHelper.h"

namespace {

// value^power modulo 2^32, in whole numbers: a date squared as a double is a multiple of 2^29
// or more, so its low 32 bits would leave only a handful of seeds.
double powModulo32(double value, int power) {
    const auto base = static_cast<std::uint32_t>(MathH::toInteger<std::int64_t>(value));
    std::uint32_t result = 1;
    for (int i = 0; i < power; ++i) result *= base;
    return result;
}

const SaveFields<LevelBonus>& levelBonusFields() {
    using Fields = SaveFields<LevelBonus>;
    static const Fields table({
        // -1: a bonus given for something other than a level.
        Fields::number("level", [](const LevelBonus& b) { return b.level; }, nullptr).nullRefused().in(SaveGroup::Tally).atLeast(-1),
        Fields::number("seed", [](const LevelBonus& b) { return b.seed.value_or(-1); }, nullptr).nullRefused(),
    });
    return table;
}

}  // namespace

SaveObject LevelBonus::getObjectSave() const { return levelBonusFields().write(*this); }

std::string LevelBonus::checkObject(const SaveObject& record) {
    if (std::string why = levelBonusFields().check(record); !why.empty()) return why;
    return record.contains("level") ? std::string() : "level is missing";
}

std::unique_ptr<LevelBonus> LevelBonus::createFromObject(const SaveObject& record) {
    // A seed below 0 is one not drawn yet.
    const double seed = record.value("seed", -1.0);
    return std::make_unique<LevelBonus>(record.at("level").get<double>(), seed < 0 ? std::nullopt : std::optional<double>(seed));
}

void LevelBonus::generateSeed() {
    if (fNonLevelBonus())
        seed = powModulo32(TimeHelper::getDateNow().value_or(0), 2);
    else
        seed = powModulo32(level, 3);
}
