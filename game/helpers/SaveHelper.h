#pragma once
#include <string>
#include <string_view>
#include <vector>

// Save locks and the report of a save that could not be read. While any lock reason is held
// nothing is saved; "error_overflow" stays for the rest of the run.
class SaveHelper {
public:
    static void addSaveLock(std::string reason);
    // Releases one hold of the reason; "error_overflow" is never released.
    static void removeSaveLock(std::string_view reason);
    static bool fSaveLocked();
    static const std::vector<std::string>& rgSaveLock();

    // A section of the save was refused: shows "Load Error" and locks saving so the refused
    // data cannot be overwritten by a game that lacks it.
    static void reportLoadError(std::string message);
    static const std::vector<std::string>& rgLoadError();

    static void clearForTests();
};
