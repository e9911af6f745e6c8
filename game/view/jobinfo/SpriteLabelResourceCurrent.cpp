/*
 * Keeps up to two text lines in step with one resource: the inherited label for its value and, for
 * a KresourceConfined, a second line below it. Both change events lead to writeLines.
 */
#include "view/jobinfo/SpriteLabelResourceCurrent.h"

#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "platform/display/TextField.h"

SpriteLabelResourceCurrent::SpriteLabelResourceCurrent(Kresource& kresource, double width, double height, bool fRunSuper)
    : SpriteLabelResource(kresource.getValue(), width, height),
      _kresource(&kresource),
      _kresourceConfined(dynamic_cast<KresourceConfined*>(&kresource)),
      _fRunSuper(fRunSuper) {
    if (_kresourceConfined) {
        _labelLeft = makeLine("");
        // Under the value line when that shows, so at y 40 for a height of 40; otherwise in its
        // place at the top.
        _labelLeft->setY(_fRunSuper ? _height : 0);
        addChild(_labelLeft);
        _listenTotalChange = plat::ScopedListener(kresource.events(), KresourceConfined::stEventHarvestChange,
                                                  [this](plat::Event&) { writeLines(); });
    }
    _label->setVisible(_fRunSuper);
    _listenChange = plat::ScopedListener(kresource.events(), "change", [this](plat::Event&) { writeLines(); });
    writeLines();
}

void SpriteLabelResourceCurrent::writeLines() {
    if (_fRunSuper) _label->setText(_kresource->getValueString());
    if (_labelLeft) _labelLeft->setText(_kresourceConfined->getStringMenu());
}

void SpriteLabelResourceCurrent::dispose() {
    // Both handlers capture this, so they are dropped before the base is disposed.
    _listenChange.reset();
    _listenTotalChange.reset();
    SpriteLabelResource::dispose();
}
