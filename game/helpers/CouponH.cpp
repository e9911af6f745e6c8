/*
 * Answers every code with the same notice, whatever its text.
 */
#include "helpers/CouponH.h"

#include "helpers/PlayerNotices.h"

void CouponH::submitCode(const std::string&) { PlayerNotices::get().message(stNotFound); }
