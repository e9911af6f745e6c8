/*
 * Picks a graphics profile by trying each from richest to plainest and reporting the first
 * acceptable one through a callback, which runs before getContext returns. The probing is passed
 * in as a function; requestWithSdl is one that fits, creating a renderer on a hidden window and
 * throwing both away. The two halves meet in the driver description, where the word "software"
 * marks a driver that is not hardware.
 */
#include "view/helpers/ContextH.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace {

bool isSoftware(std::string description) {
    std::transform(description.begin(), description.end(), description.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return description.find("software") != std::string::npos;
}

}  // namespace

void ContextH::getContext(const Requester& request, const std::function<void(std::optional<Profile>)>& callback) {
    const std::vector<Profile> order{Profile::Extended, Profile::Baseline, Profile::Constrained};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool fLast = i + 1 == order.size();
        Attempt attempt = request(order[i]);
        if (!attempt.fCreated) continue;
        // A software driver is accepted only when nothing richer is left to try.
        if (isSoftware(attempt.driverDescription) && !fLast) continue;
        callback(order[i]);
        return;
    }
    callback(std::nullopt);
}

ContextH::Attempt ContextH::requestWithSdl(Profile profile) {
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    // The default Attempt has fCreated false, which getContext takes as a failed profile.
    if (window == nullptr) return {};
    Uint32 flags = profile == Profile::Constrained ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (profile == Profile::Extended) flags |= SDL_RENDERER_TARGETTEXTURE;
    Attempt attempt;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        attempt.fCreated = true;
        attempt.driverDescription = info.name;
        // Spells the flag out as text, because isSoftware looks only at the description.
        if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) attempt.driverDescription += " (software)";
        // The renderer belongs to the window, so it goes first.
        SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window);
    return attempt;
}

const char* ContextH::name(Profile profile) {
    switch (profile) {
        case Profile::Extended: return "baselineExtended";
        case Profile::Baseline: return "baseline";
        case Profile::Constrained: return "baselineConstrained";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
