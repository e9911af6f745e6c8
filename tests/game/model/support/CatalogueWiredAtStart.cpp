// The building catalogue is wired once in the process, as start-up wires it, before any test
// makes a later round's copies: the wiring walks every kind made, copies the registry dropped
// included.
#include <gtest/gtest.h>

#include "data/building/Kbuilding.h"

namespace {

class CatalogueWiredAtStart : public testing::Environment {
    void SetUp() override { Kbuilding::init(); }
};

[[maybe_unused]] const bool registered = [] {
    testing::AddGlobalTestEnvironment(new CatalogueWiredAtStart);
    return true;
}();

}  // namespace
