#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dlgNative/DlgNative.h"

// A message in a native box with "Okay" and, unless told not to, a close button; either closes
// the box and then calls back.
class DlgNativeOkay : public DlgNative {
public:
    // Builds and shows the box.
    static std::shared_ptr<DlgNativeOkay> show(const std::string& st, std::function<void()> callback = {}, bool fClose = true);
    std::string typeName() const override { return "DlgNativeOkay"; }
};
