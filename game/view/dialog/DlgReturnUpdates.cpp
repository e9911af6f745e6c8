#include "view/dialog/DlgReturnUpdates.h"

void DlgReturnUpdates::addItem(const Workable& workable) {
    if (inst) inst->_rgworkable.push_back(&workable);
}
