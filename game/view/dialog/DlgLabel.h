#pragma once
#include <string>

#include "view/dialog/Dlg.h"

// A dialog with one centred bold caption, used as a toast.
class DlgLabel : public Dlg {
public:
    explicit DlgLabel(std::string text);
    std::string typeName() const override { return "DlgLabel"; }
};
