/*
 * Grows a stock through the shared seconds timer and stores its growth rate next to the base
 * record. Saving, checking and loading each run the base class first and then the field table.
 */
#include "data/KresourceRegen.h"

KresourceRegen::KresourceRegen(std::string name, std::string key, int iassetIcon, std::uint32_t color)
    : Kresource(std::move(name), std::move(key), color, 0x000000, iassetIcon) {
    // The callback captures this object's address, so the object must stay in place while
    // subscribed.
    _subRegen = TimerGlobalSeconds::addEventListener([this] { onTimer(); });
}

const SaveFields<KresourceRegen>& KresourceRegen::fields() {
    using F = SaveFields<KresourceRegen>;
    static const F table({F::number("dRegen", &KresourceRegen::_dRegen).nullRefused().in(SaveGroup::Rate)});
    return table;
}

SaveObject KresourceRegen::getObjectSave() const {
    SaveObject record = Kresource::getObjectSave();
    fields().write(*this, record);
    return record;
}

std::string KresourceRegen::checkObject(const SaveObject& record) const {
    if (std::string why = Kresource::checkObject(record); !why.empty()) return why;
    return fields().check(record);
}

void KresourceRegen::loadDataFromObject(const SaveObject& record) {
    Kresource::loadDataFromObject(record);
    fields().read(*this, record);
}
