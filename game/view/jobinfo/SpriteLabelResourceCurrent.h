#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/jobinfo/SpriteLabelResource.h"

class Kresource;
class KresourceConfined;

// The amount of a resource the player holds and, for a pool, how much is in the pool, kept up to
// date at every change. Being off the stage does not stop it: its owner disposes it.
class SpriteLabelResourceCurrent : public SpriteLabelResource {
public:
    // Each line width x height (stage units). Without fRunSuper only the pool line shows, at the
    // top; ask for that only for pools.
    SpriteLabelResourceCurrent(Kresource& kresource, double width, double height, bool fRunSuper = true);

    // The pool line; none for a resource that is not a pool.
    const std::shared_ptr<plat::TextField>& labelLeft() const { return _labelLeft; }
    void dispose() override;
    std::string typeName() const override { return "SpriteLabelResourceCurrent"; }

private:
    void writeLines();

    Kresource* _kresource;
    KresourceConfined* _kresourceConfined;
    bool _fRunSuper;
    std::shared_ptr<plat::TextField> _labelLeft;
    plat::ScopedListener _listenChange;
    plat::ScopedListener _listenTotalChange;
};
