#pragma once
#include <vector>

#include "data/Kresource.h"
#include "data/KresourceRefined.h"

// The first-time explanation of a resource, for the kinds that have one; opened when the player
// first gains the resource.
class DlgResourceTutorial {
public:
    static bool fHasTutorial(const Kresource& kresource) {
        return &kresource == &Kresource::Coal || &kresource == &KresourceRefined::Oil ||
               &kresource == &Kresource::Clay || &kresource == &Kresource::Iron || &kresource == &Kresource::Gold ||
               &kresource == &Kresource::Marble;
    }
    static void open(const Kresource& kresource) { _rgopened.push_back(&kresource); }
    // The explanations opened, in order.
    static const std::vector<const Kresource*>& rgopened() { return _rgopened; }
    static void clearForTests() { _rgopened.clear(); }

private:
    static inline std::vector<const Kresource*> _rgopened;
};
