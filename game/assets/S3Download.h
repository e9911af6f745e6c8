#pragma once
#include <functional>
#include <string>
#include <vector>

#include "helpers/HookSlots.h"

class Kavatar;
class Kbuildable;

struct S3DownloadHooks {
    std::function<bool()> fAdvisorBought;
    std::function<bool()> fOwnsMageSchool;

    // The slots left empty, for the start-up check.
    std::vector<std::string> unset() const {
        return unsetSlots("S3DownloadHooks", {HOOK_SLOT(fAdvisorBought), HOOK_SLOT(fOwnsMageSchool)});
    }
};
static_assert(sizeof(S3DownloadHooks) == 2 * kHookSlotSize, "every slot is listed in unset()");

// The on-demand download of one file, and the picture sets that arrive as a group when the player
// first needs them, through the picture loader.
class S3Download {
public:
    // Downloads one relative path with a downloader of its own, kept until it has called back;
    // the callback runs once, whether the file arrived or not.
    static void fetch(const std::string& relative, std::function<void()> callback = {});

    // Once: the first start of the Magic Guild fetches the special buildings' sets, buying the
    // advisor fetches hers.
    static void addListenerSpecialBuildings();
    // After a server save has loaded: what the loaded player already has is fetched now.
    static void checkDownloadExtra();

    // The kinds that trigger the extra sets; set by their tables.
    static inline const Kbuildable* kbuildableMageSchool = nullptr;
    static inline const Kavatar* kavatarAdvisor = nullptr;
    // What the loaded player owns, answered by the buildings and the avatars.
    static void setHooks(S3DownloadHooks hooks);
    static const S3DownloadHooks& hooks();

    static void downloadSpecialBuildings();
    static void downloadAvatar();
};
