/*
 * Puts a fixed two-line reminder into an ordinary DlgOkay and hands that dialog to the caller.
 */
#include "view/dialog/DlgEventNotify.h"

#include "view/dialog/DlgOkay.h"

std::shared_ptr<DlgOkay> DlgEventNotify::open() {
    return DlgOkay::show("Remember to check out the Special Event going on! It will only be here for a limited time!\n"
                         "Just click on the Home button to see what's up!");
}
