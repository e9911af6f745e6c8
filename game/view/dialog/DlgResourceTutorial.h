#pragma once
#include <memory>
#include <string>
#include <vector>

class DlgOkay;
class Kresource;

// The first-time explanation of a rarer resource, opened when the player first gains it: its
// icon, its name and what it is for, over an Okay button. Only six resources have one.
class DlgResourceTutorial {
public:
    static bool fHasTutorial(const Kresource& kresource) { return !stTutorial(kresource).empty(); }
    // The explanation, empty for a resource without one.
    static std::string stTutorial(const Kresource& kresource);
    static std::shared_ptr<DlgOkay> open(const Kresource& kresource);
    // The explanations opened, in order.
    static const std::vector<const Kresource*>& rgopened() { return _rgopened; }
    static void clearForTests() { _rgopened.clear(); }

private:
    static inline std::vector<const Kresource*> _rgopened;
};
