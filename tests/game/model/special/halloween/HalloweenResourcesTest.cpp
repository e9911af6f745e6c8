/*
 * Builds the resources while the init redirect is on, then checks their names, their order, and
 * that they land in the event's own list, Kresource::rgspecial(), but not in the city's
 * Kresource::rgTotal().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "special/Kspecialevent.h"
#include "special/halloween/HalloweenResources.h"

namespace {

// The resources made as the event makes them, while kind tables are redirected to its lists.
std::unique_ptr<HalloweenResources> makeRedirected() {
    // The flag has to be up while the constructors run and down straight after; left up, kinds
    // made later would still be redirected to the event's lists.
    Kspecialevent::fOverrideInit = true;
    auto resources = std::make_unique<HalloweenResources>();
    Kspecialevent::fOverrideInit = false;
    return resources;
}

TEST(HalloweenResourcesTest, TheTwentyOneResourcesComeInTheRecordsOrderAndStayOutOfTheCitysLists) {
    const auto resources = makeRedirected();
    std::vector<std::string> names;
    for (const Kresource* kresource : resources->rg()) {
        names.push_back(kresource->getName());
        EXPECT_FALSE(kresource->fMined()) << kresource->getName();
        // Compares pointers, not names, so a city resource with the same name does not fail the
        // check.
        EXPECT_EQ(std::count(Kresource::rgTotal().begin(), Kresource::rgTotal().end(), kresource), 0)
            << kresource->getName() << " joined the city's resources";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Bones", "Skulls", "Gauze", "Ankhs", "Hands", "Brains", "Blood",
                                               "Bat Wings", "Claws", "Silver", "Clicks", "Games", "Rayguns", "UFOs",
                                               "Coal", "Tentacles", "Experience", "Cthulhu Head", "Souls", "Jawbone",
                                               "Ectoplasm"}));
    EXPECT_EQ(Kresource::rgspecial(), resources->rg()) << "the event's list holds them, in the same order";
}

}  // namespace
