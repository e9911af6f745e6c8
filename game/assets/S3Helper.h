#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "helpers/HookSlots.h"

class AssetBlock;
class Kloadtype;
class Kspecialevent;

namespace plat {
class DisplayObjectContainer;
}

// What a download pass reads and writes of the rest of the game. Out of the box the stage
// reached is kept in the local store and the space is the download folder's; the host adds the
// kind tables whose picture sets register themselves when first made, tests their own device.
struct S3HelperHooks {
    std::function<std::string()> readSavedStage;
    std::function<void(const std::string& stage)> writeSavedStage;
    std::function<std::optional<std::uintmax_t>()> bytesFree;
    std::function<void()> ensureKindTables;

    S3HelperHooks();
    // The slots left empty, for the start-up check.
    std::vector<std::string> unset() const {
        return unsetSlots("S3HelperHooks", {HOOK_SLOT(readSavedStage), HOOK_SLOT(writeSavedStage),
                                            HOOK_SLOT(bytesFree), HOOK_SLOT(ensureKindTables)});
    }
};
static_assert(sizeof(S3HelperHooks) == 4 * kHookSlotSize, "every slot is listed in unset()");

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

    static void setHooks(S3HelperHooks hooks);
    static const S3HelperHooks& hooks();

    // The space a stage needs at the device's scale, in bytes.
    static std::uint64_t bytesNeeded(int scale);
    static int percentAfter(int cDone, int cFiles, int iBlock, int cBlocks);

    // Ends the passes still walking when the application closes.
    static void abandonPasses();
    static void resetForTests();

    class Pass;

private:
    static inline bool _fDownloading = false;
    static inline double _percent = -1;
};
