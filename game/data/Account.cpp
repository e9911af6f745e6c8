/*
 * Keeps the three optional account identifiers and moves them to and from the save. An unset
 * identifier gets no key in the section, and on loading, a key that is absent or not a string
 * leaves its field as it was.
 */
#include "data/Account.h"

#include "helpers/FloxH.h"
#include "helpers/FloxLinks.h"

void Account::init(std::optional<std::string> emailIn, std::optional<std::string> platformidIn,
                   std::optional<std::string> playeridIn) {
    email = std::move(emailIn);
    platformid = std::move(platformidIn);
    playerid = std::move(playeridIn);
}

SaveObject Account::getObjectSave() {
    SaveObject section = SaveObject::object();
    if (email) section["email"] = *email;
    if (platformid) section["platformid"] = *platformid;
    if (playerid) section["playerid"] = *playerid;
    return section;
}

void Account::loadFromObject(const SaveObject& section) {
    if (!section.is_object()) return;
    auto take = [&section](const char* key, std::optional<std::string>& field) {
        const auto it = section.find(key);
        if (it != section.end() && it->is_string()) field = it->get<std::string>();
    };
    take("email", email);
    take("platformid", platformid);
    take("playerid", playerid);
}

// The fields are cleared before the save hook runs, so a section built by getObjectSave during
// that save is empty.
void Account::logout() {
    email.reset();
    platformid.reset();
    playerid.reset();
    if (const auto& save = FloxH::links().save) save();
}
