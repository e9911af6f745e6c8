#include "assets/Kloadtype.h"

const Kloadtype Kloadtype::Tutorial("Tutorial");
const Kloadtype Kloadtype::Priority("Priority");
const Kloadtype Kloadtype::All("All");
const Kloadtype Kloadtype::Complete("Complete");

const std::vector<const Kloadtype*>& Kloadtype::rg() {
    static const std::vector<const Kloadtype*> list{&Tutorial, &Priority, &All, &Complete};
    return list;
}

const Kloadtype& Kloadtype::fromName(std::string_view name) {
    for (const Kloadtype* kloadtype : rg()) {
        if (kloadtype->_stdesc == name) return *kloadtype;
    }
    return Tutorial;
}

const Kloadtype& Kloadtype::getNext() const {
    if (this == &Tutorial) return Priority;
    if (this == &Priority) return All;
    return Complete;
}
