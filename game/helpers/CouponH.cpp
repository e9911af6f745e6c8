#include "helpers/CouponH.h"

#include "view/dialog/DlgOkay.h"

void CouponH::submitCode(const std::string&) { DlgOkay::show(stNotFound); }
