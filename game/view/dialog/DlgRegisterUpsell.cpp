/*
 * Puts the caller's words before a fixed question and opens registration on yes; show never
 * consults fShouldAsk, so that check is the caller's.
 */
#include "view/dialog/DlgRegisterUpsell.h"

#include "app/CoreMobileH.h"
#include "app/LangH.h"
#include "data/Account.h"
#include "helpers/PlatHelper.h"

std::shared_ptr<DlgYesNo> DlgRegisterUpsell::show(const std::string& stPrepend) {
    return DlgYesNo::show(stPrepend + LS("register_upsell.question"), [] { CoreMobileH::showRegisterScreen(); });
}

bool DlgRegisterUpsell::fShouldAsk() { return Account::fGuest() && PlatHelper::fEmailAccount(); }
