/*
 * Tries graphics profiles against a scripted device and checks which one is chosen. Device answers
 * each request and records it, and choose collects the result and the number of callbacks.
 */
#include "view/helpers/ContextH.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Profile = ContextH::Profile;

struct Device {
    std::map<Profile, ContextH::Attempt> answers;  // a missing profile fails with an error
    std::vector<Profile> asked;

    ContextH::Attempt operator()(Profile profile) {
        asked.push_back(profile);
        auto it = answers.find(profile);
        return it == answers.end() ? ContextH::Attempt{} : it->second;
    }
};

std::pair<std::optional<Profile>, int> choose(Device& device) {
    std::optional<Profile> chosen;
    int calls = 0;
    // The device is captured by reference, so its list of requests can be read by the caller
    // afterwards. The result is returned straight away, which relies on getContext calling back
    // before it returns.
    ContextH::getContext([&](Profile p) { return device(p); }, [&](std::optional<Profile> p) {
        chosen = p;
        ++calls;
    });
    return {chosen, calls};
}

}  // namespace

TEST(ContextH, PrefersHardwareAndFallsBackToSoftwareOnlyAtTheEnd) {
    // Three spellings of the word show that software is recognised regardless of case and inside a
    // longer name.
    Device softwareOnly{{{Profile::Extended, {true, "Software Rasterizer"}},
                         {Profile::Baseline, {true, "software"}},
                         {Profile::Constrained, {true, "SOFTWARE"}}}, {}};
    auto [chosen, calls] = choose(softwareOnly);
    EXPECT_EQ(chosen, Profile::Constrained);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(softwareOnly.asked.size(), 3u);

    Device baselineInHardware{{{Profile::Baseline, {true, "opengl"}}}, {}};
    EXPECT_EQ(choose(baselineInHardware).first, Profile::Baseline);
    // Two requests mean that one profile failed before Baseline and that the third was not tried.
    EXPECT_EQ(baselineInHardware.asked.size(), 2u) << "stops at the first hardware profile";
}

TEST(ContextH, NoProfileAtAllCallsBackOnceWithNone) {
    Device broken;
    auto [chosen, calls] = choose(broken);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(calls, 1);
}
