/*
 * Keeps the account's identity in static fields and moves it to and from the save through one
 * table of text fields.
 */
#include "data/Account.h"

#include "data/SaveFields.h"
#include "helpers/FloxH.h"
#include "helpers/FloxLinks.h"

// A missing value clears the field instead of keeping the old one.
void Account::init(std::optional<std::string> emailIn, std::optional<std::string> platformidIn,
                   std::optional<std::string> playeridIn) {
    email = std::move(emailIn);
    platformid = std::move(platformidIn);
    playerid = std::move(playeridIn);
}

namespace {

// Account's identity is static; the table's owner is only a name for it.
using Fields = SaveFields<Account>;

// Binds a key to a static field by reference; the Account parameter is unused, which is why
// getObjectSave() and loadFromObject() can pass a throwaway object.
Fields::Field identity(std::string key, std::optional<std::string>& field) {
    return Fields::text(
        std::move(key), [&field](const Account&) { return field; },
        [&field](Account&, std::optional<std::string> value) { field = std::move(value); });
}

const Fields& fields() {
    static const Fields table({identity("email", Account::email), identity("platformid", Account::platformid),
                               identity("playerid", Account::playerid)});
    return table;
}

}  // namespace

SaveObject Account::getObjectSave() { return fields().write(Account()); }

void Account::loadFromObject(const SaveObject& section) {
    Account account;
    fields().readWhatFits(account, section);
}

void Account::logout() {
    email.reset();
    platformid.reset();
    playerid.reset();
    // Runs after the resets, so the save no longer holds the identity.
    if (const auto& save = FloxH::links().save) save();
}
