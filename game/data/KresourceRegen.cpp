/*
 * Extends a resource with a timer subscription and one more saved number, dRegen. The base class
 * handles its own part of the record first in saving, checking and loading.
 */
#include "data/KresourceRegen.h"

KresourceRegen::KresourceRegen(std::string name, std::string key, int iassetIcon, std::uint32_t color)
    : Kresource(std::move(name), std::move(key), color, 0x000000, iassetIcon) {
    _subRegen = TimerGlobalSeconds::addEventListener([this] { onTimer(); });
}

SaveObject KresourceRegen::getObjectSave() const {
    SaveObject record = Kresource::getObjectSave();
    record["dRegen"] = _dRegen;
    return record;
}

std::string KresourceRegen::checkObject(const SaveObject& record) const {
    if (std::string why = Kresource::checkObject(record); !why.empty()) return why;
    auto it = record.find("dRegen");
    if (it != record.end() && !it->is_number()) return "dRegen is not a number";
    return {};
}

void KresourceRegen::loadDataFromObject(const SaveObject& record) {
    Kresource::loadDataFromObject(record);
    // A record without the key keeps the current value. The conversion relies on checkObject
    // having turned down anything that is not a number.
    if (auto it = record.find("dRegen"); it != record.end()) _dRegen = it->get<double>();
}
