#pragma once
#include <optional>
#include <string>

#include "data/Savable.h"

// The player's identity on the game server. A player with neither an e-mail nor a platform id is
// a guest, whatever player id the server handed out.
class Account {
public:
    static inline std::optional<std::string> email;
    static inline std::optional<std::string> platformid;
    static inline std::optional<std::string> playerid;
    // Set whenever the player section is written; the offline catch-up reads and clears it.
    static inline bool fFloxTransfer = false;

    static bool fGuest() { return !email && !platformid; }
    static void init(std::optional<std::string> emailIn, std::optional<std::string> platformidIn,
                     std::optional<std::string> playeridIn);
    // The Account section: each field only when set.
    static SaveObject getObjectSave();
    // Takes each field the section has as a text and keeps the others.
    static void loadFromObject(const SaveObject& section);
    // Forgets the identity and saves locally.
    static void logout();
};
