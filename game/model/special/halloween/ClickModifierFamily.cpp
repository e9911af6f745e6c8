#include "special/halloween/ClickModifierFamily.h"

#include <array>

#include "special/halloween/ClickModifier.h"

namespace ClickModifierFamily {
namespace {

using enum ClickModifierKind;

constexpr std::array<Member, 11> kMembers{{
    {Critical, "skel", false},
    {Burst, "mumm", true},
    {Meter, "zomb", false},
    {Time, "were", true},
    {Stake, "vamp", false},
    {Ufo, "alien", false},
    {Orvid, "orvd", true},
    {Ghost, "gost", true},
    {Krampus, "kramp", true},
    {Demon, "demon", true},
    {Rex, "trex", true},
}};

constexpr std::array kCthulhu{Critical, Burst, Meter};
constexpr std::array kCthulhuPrime{Critical, Burst, Meter, Time};
constexpr std::array kShadowCthulhu{Critical, Burst, Time, Stake};
constexpr std::array kGhostCthulhu{Critical, Meter, Burst, Time, Ufo};
constexpr std::array kCthulhuForever{Critical, Stake, Time, Ufo, Orvid};

struct Shared {
    std::string_view idCthulhu;
    std::span<const ClickModifierKind> rgkind;
};

constexpr std::array<Shared, 5> kShared{{
    {"cthul", kCthulhu},
    {"cthul2", kCthulhuPrime},
    {"cthul3", kShadowCthulhu},
    {"cthul4", kGhostCthulhu},
    {"cthul5", kCthulhuForever},
}};

}  // namespace

const Member& member(ClickModifierKind kind) {
    for (const Member& row : kMembers)
        if (row.kind == kind) return row;
    return kMembers.front();
}

std::span<const ClickModifierKind> rgkindShared(std::string_view idCthulhu) {
    for (const Shared& row : kShared)
        if (row.idCthulhu == idCthulhu) return row.rgkind;
    return {};
}

std::vector<ClickModifier*> rgclickmodShared(std::string_view idCthulhu, const FunctionRgclickmod& rgclickmodOf) {
    std::vector<ClickModifier*> rgclickmod;
    for (ClickModifierKind kind : rgkindShared(idCthulhu)) {
        const std::vector<ClickModifier*>* rgclickmodOwner = rgclickmodOf(member(kind).idMonster);
        if (!rgclickmodOwner) continue;
        for (ClickModifier* clickmod : *rgclickmodOwner)
            if (clickmod->kind() == kind) rgclickmod.push_back(clickmod);
    }
    return rgclickmod;
}

}  // namespace ClickModifierFamily
