#pragma once
#include <functional>
#include <memory>

#include "platform/display/Color.h"

namespace plat {
class Texture;
}
class Kworker;
class Workable;

// The picture of a workable's workers, shared by the worker chooser and the rotator's figures.
class WorkerPicture {
public:
    using Callback = std::function<void(std::shared_ptr<plat::Texture>)>;
    // Replaces the picture files (tests); none: the kind's picture from the "workers" folder.
    static inline std::function<void(const Workable&, Callback)> source;

    // Calls back with the picture of the workable's worker kind, loaded at the medium scale.
    static void get(const Workable& workable, Callback callback);
    static void get(const Kworker& kworker, Callback callback);
    // Below white for a worker type under 10 work per second: its picture is shown without colour.
    static plat::Color colorWorker(const Workable& workable);
    // A grey copy of the picture, for a colour below white; the picture itself otherwise.
    static std::shared_ptr<plat::Texture> forColor(const std::shared_ptr<plat::Texture>& texture, plat::Color color);
};
