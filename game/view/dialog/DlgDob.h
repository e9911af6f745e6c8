#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

// A dialog holding one display object, a tenth of the dialog's height from the top and centred
// across the width given (not the panel's); with fClose a close button. Never shows itself.
class DlgDob : public Dlg {
public:
    // height -1: the panel picture's own height.
    DlgDob(std::shared_ptr<plat::DisplayObject> dob, double width, double height = -1, bool fClose = true);
    // A modal dialog of the dialog width and 360/S high showing only the text, without a close
    // button, shown at once; the caller closes it.
    static std::shared_ptr<DlgDob> makeWait(const std::string& stwaiting = "Please Wait...");
    // The size asked for, before the dialog is scaled for showing.
    double dxDialog() const { return _width; }
    double dyDialog() const { return dyPanel(); }
    const std::shared_ptr<plat::DisplayObject>& dob() const { return _dob; }
    std::string typeName() const override { return "DlgDob"; }

private:
    std::shared_ptr<plat::DisplayObject> _dob;
    double _width;
};
