/*
 * Picks a local folder by path prefix and platform; the expansion argument affects no result.
 */
#include "app/ExpansionH.h"

#include "app/FileH.h"
#include "helpers/PlatHelper.h"
#include "platform/files/Files.h"

std::optional<std::filesystem::path> ExpansionH::getFile(std::string_view relative, std::string_view) {
    // The layouts and the herding game's picture ship with the application everywhere.
    const bool fShipped = relative.starts_with("xml/") || relative.starts_with("sheep_game/") || PlatHelper::fSteam ||
                          PlatHelper::fMS || PlatHelper::fIOS;
    const plat::Files& files = FileH::files();
    // With all three platform flags false, "xml/a.xml" resolves under appDir and "ui/b.png" under
    // downloadDir.
    return plat::Files::safeJoin(fShipped ? files.appDir() : files.downloadDir(), relative);
}

std::string ExpansionH::getFileUrl(std::string_view relative, std::string_view) { return std::string(relative); }

// The callback runs before init returns; an empty one is skipped, as calling it would throw.
void ExpansionH::init(const std::function<void()>& callback) {
    if (callback) callback();
}
