#pragma once
#include <functional>
#include <memory>

#include "platform/display/Color.h"

namespace plat {
class Texture;
}
class AssetScale;
class Kworker;
class Workable;
class WorkerType;

// The pictures of the worker kinds, shared by the worker chooser, the rotator's figures and the
// worker-type tiles. Each kind has three in the "workers" set, numbered from the kind's first: the
// stronger its workers, the later the picture.
class WorkerPicture {
public:
    using Callback = std::function<void(std::shared_ptr<plat::Texture>)>;
    // Replaces the picture files (tests); none: the kind's picture from the "workers" folder.
    static inline std::function<void(const Workable&, Callback)> source;
    // An event's own pictures for its workables, whose workers are its own: answers whether it
    // takes the workable, then calls back itself; none, or false, leaves it to the worker kind.
    static inline std::function<bool(const Workable&, const Callback&)> eventSource;
    // Replaces the files of the set's numbered pictures (tests).
    static inline std::function<void(int iPicture, const AssetScale&, Callback)> sourcePicture;

    // Calls back with the first picture of the workable's worker kind, loaded at the medium scale.
    static void get(const Workable& workable, Callback callback);
    static void get(const Kworker& kworker, Callback callback);
    // Calls back with a numbered picture of the set at that scale.
    static void get(int iPicture, const AssetScale& scale, Callback callback);
    // The kind's picture for workers of that many work per second, counted in whole digits: up to
    // two digits its first, three its second, four or more its third.
    static int iPicture(const Kworker& kworker, double dworkSec);
    // Outside events a type under 10 work per second is shown without colour.
    static bool fGrey(const WorkerType& workertype);
    // Below white for a worker type under 10 work per second outside events: its picture is shown
    // without colour.
    static plat::Color colorWorker(const Workable& workable);
    // A grey copy of the picture, for a colour below white; the picture itself otherwise.
    static std::shared_ptr<plat::Texture> forColor(const std::shared_ptr<plat::Texture>& texture, plat::Color color);
};
