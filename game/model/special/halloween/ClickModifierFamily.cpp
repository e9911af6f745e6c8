/*
 * Turns a monster's kind into a new mini game object, which the caller owns through the base class
 * pointer. The switch is the one place here that ties a kind to its class, so a new member of the
 * family needs both its include and its case.
 */
#include "special/halloween/ClickModifierFamily.h"

#include "special/halloween/ClickModifierBurst.h"
#include "special/halloween/ClickModifierCritical.h"
#include "special/halloween/ClickModifierDemon.h"
#include "special/halloween/ClickModifierGhost.h"
#include "special/halloween/ClickModifierKrampus.h"
#include "special/halloween/ClickModifierMeter.h"
#include "special/halloween/ClickModifierOrvid.h"
#include "special/halloween/ClickModifierRex.h"
#include "special/halloween/ClickModifierStake.h"
#include "special/halloween/ClickModifierTime.h"
#include "special/halloween/ClickModifierUfo.h"

std::unique_ptr<ClickModifier> makeClickModifier(ClickModKind kind) {
    switch (kind) {
    // The one kind that gives a null pointer, so callers must test the result before using it.
    case ClickModKind::None:
        return nullptr;
    case ClickModKind::Critical:
        return std::make_unique<ClickModifierCritical>();
    case ClickModKind::Burst:
        return std::make_unique<ClickModifierBurst>();
    case ClickModKind::Meter:
        return std::make_unique<ClickModifierMeter>();
    case ClickModKind::Time:
        return std::make_unique<ClickModifierTime>();
    case ClickModKind::Demon:
        return std::make_unique<ClickModifierDemon>();
    case ClickModKind::Stake:
        return std::make_unique<ClickModifierStake>();
    case ClickModKind::Ghost:
        return std::make_unique<ClickModifierGhost>();
    case ClickModKind::Krampus:
        return std::make_unique<ClickModifierKrampus>();
    case ClickModKind::Orvid:
        return std::make_unique<ClickModifierOrvid>();
    case ClickModKind::Rex:
        return std::make_unique<ClickModifierRex>();
    case ClickModKind::Ufo:
        return std::make_unique<ClickModifierUfo>();
    // A kind without a case of its own still compiles and lands here, as a plain ClickModifier
    // that carries its kind.
    default:
        return std::make_unique<ClickModifier>(kind);
    }
}
