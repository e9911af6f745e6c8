#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Chooses the graphics profile on the desktop and browser builds: the richest profile that comes
// up in hardware, or the last one even in software.
class ContextH {
public:
    enum class Profile { Extended, Baseline, Constrained };

    // The outcome of asking the device for one profile.
    struct Attempt {
        bool fCreated = false;
        std::string driverDescription;  // what the driver calls itself when created
    };
    using Requester = std::function<Attempt(Profile)>;

    // Calls back exactly once with the accepted profile, or with none when every profile failed.
    static void getContext(const Requester& request, const std::function<void(std::optional<Profile>)>& callback);

    // Asks SDL for a renderer in the manner of each profile.
    static Attempt requestWithSdl(Profile profile);

    static const char* name(Profile profile);
};
