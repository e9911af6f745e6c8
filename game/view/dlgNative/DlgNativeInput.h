#pragma once
#include <memory>
#include <string>

#include "view/dlgNative/DlgNative.h"

namespace plat {
class TextInput;
}

// A native box with labelled one-line text inputs.
class DlgNativeInput : public DlgNative {
public:
    // A label and, below it, an input as wide as the panel less its margins, 30 below what is
    // there; fPass hides what is typed. Returns the input.
    std::shared_ptr<plat::TextInput> addInput(const std::string& title, bool fPass = false);
    std::string typeName() const override { return "DlgNativeInput"; }
};
