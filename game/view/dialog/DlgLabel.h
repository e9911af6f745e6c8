#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

namespace plat {
class TextField;
}

// A toast of one caption, shrunk to fit its box; handed to the bottom toast queue, never shown
// by itself.
class DlgLabel : public Dlg {
public:
    // height -1: the panel picture's own height.
    explicit DlgLabel(const std::string& st, double height = -1);
    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    // The caption, also while the dialog has no picture to show it on.
    const std::string& stlabel() const { return _stlabel; }
    std::string typeName() const override { return "DlgLabel"; }

private:
    std::string _stlabel;
    std::shared_ptr<plat::TextField> _label;
};
