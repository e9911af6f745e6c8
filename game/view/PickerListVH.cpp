/*
 * Sets a title and a drop-down picker side by side and passes the picker's change events on to the
 * owner's callback. The constructor does all the work in a fixed order: title, picker, entries,
 * first selection, then the listener. The picker's look comes from pickerStyle(), whose functions
 * supply the pictures and the text of an entry.
 */
#include "view/PickerListVH.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/PopupManMine.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/PickerList.h"
#include "view/menu/ItemVH.h"

namespace {
double s() { return AssetScale::scale(); }

plat::PickerList::Style pickerStyle() {
    plat::TextFormat format;
    format.font = Kfont::KoriganBoldBitmap.name;
    // Cut to a whole size: with s() = 2.5, 72 / 2.5 = 28.8 becomes 28.
    format.size = std::trunc(72 / s());
    format.color = 0xFFFFFF;
    return {[] { return std::make_shared<plat::Image>(DisplayH::textureListArrow()); },
            [] { return std::make_shared<plat::Image>(DisplayH::textureList()); }, format,
            [](const plat::ListItem& item) {
                // An entry of another type gets an empty text.
                const auto* entry = dynamic_cast<const ItemVH*>(&item);
                return entry ? entry->text : std::string();
            }};
}
}  // namespace

PickerListVH::PickerListVH(const std::string& title, const Provider& provider, OnChange functionOnChange)
    : _functionOnChange(std::move(functionOnChange)) {
    // Checked first because both are dereferenced below to make the picker.
    if (!MainUITester::engine || !PopupManMine::inst())
        throw std::logic_error("PickerListVH: no display engine or pop-up manager yet");
    _title = DisplayH::makeTextFieldSmall(title, 90 / s(), Kfont::KoriganBoldBitmap, 0xFFFFFF);
    _title->setPosition(40 / s(), 4 / s());
    addChild(_title);

    _list = std::make_shared<plat::PickerList>(MainUITester::engine->juggler(), *PopupManMine::inst(),
                                               MainUITester::engine->fonts(), pickerStyle());
    auto collection = std::make_shared<plat::ListCollection>();
    provider(*collection);
    _list->setDataProvider(collection);
    // Needs the title's final width, so the title must be made and placed before this.
    _list->setPosition(_title->x() + _title->width() + 30 / s(), -10 / s());
    addChild(_list);
    // Must stay ahead of the listener below, or the first selection could reach the callback. An
    // empty collection gets no selection.
    if (collection->length() > 0) _list->setSelectedIndex(0);
    _list->addEventListener(plat::events::kChange, [this](plat::Event&) {
        if (_functionOnChange) _functionOnChange(*_list);
    });
}
