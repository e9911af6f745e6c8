/*
 * Runs a row's cleanup hook, then the base disposal, unless already disposed.
 */
#include "view/menu/ItemRendererList.h"

void ItemRendererList::dispose() {
    if (isDisposed()) return;
    disposeExtra();
    plat::ListItemRenderer::dispose();
}
