#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace plat {
class ListCollection;
class PickerList;
class TextField;
}  // namespace plat

// The filter above a list: a title and a drop-down picker of entries (ItemVH records, shown by
// their text). Lengths are written for the largest pictures and divided by the asset scale.
class PickerListVH : public plat::Sprite {
public:
    using Provider = std::function<void(plat::ListCollection& collection)>;
    using OnChange = std::function<void(plat::PickerList& picker)>;

    // provider fills the entries once; the first entry starts selected, without a call to
    // functionOnChange, which hears every later change of selection.
    PickerListVH(const std::string& title, const Provider& provider, OnChange functionOnChange);

    const std::shared_ptr<plat::PickerList>& list() const { return _list; }
    const std::shared_ptr<plat::TextField>& title() const { return _title; }
    std::string typeName() const override { return "PickerListVH"; }

private:
    std::shared_ptr<plat::TextField> _title;
    std::shared_ptr<plat::PickerList> _list;
    OnChange _functionOnChange;
};
