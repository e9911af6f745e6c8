#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AssetBlock;
class Kloadtype;
class Kspecialevent;

namespace plat {
class DisplayObjectContainer;
}

// A download pass: walks the registered picture sets stage by stage and fetches every file of
// the stage that is missing on the device, one at a time. The first stage runs behind the
// download screen; later stages run in the background while the game is played. The stage
// reached is kept in the local store, so the next pass resumes there.
class S3Helper {
public:
    using Callback = std::function<void()>;

    S3Helper(Callback continuation, std::shared_ptr<plat::DisplayObjectContainer> container,
             bool fLoadAllBeforeClosing = false, const Kspecialevent* kspecialevent = nullptr,
             bool fSkipInStandalone = false);

    // A pass is walking.
    static bool fDownloading() { return _fDownloading; }
    // Percent after the latest finished file of any pass; -1 before the first.
    static double getPercent() { return _percent; }
    static bool fScreenShowing();

    // What the pass reads from the rest of the game; set by their owners at start-up. The saved
    // stage is the local store's unless replaced.
    static inline std::function<std::string()> readSavedStage;
    static inline std::function<void(const std::string&)> writeSavedStage;
    static inline Callback ensureKindTables;
    static inline std::function<std::optional<std::uintmax_t>()> getBytesFree;

    // The space a stage needs at the device's scale, in bytes.
    static std::uint64_t bytesNeeded(int scale);
    static int percentAfter(int cDone, int cFiles, int iBlock, int cBlocks);

    static void resetForTests();

    class Pass;

private:
    static inline bool _fDownloading = false;
    static inline double _percent = -1;
};
