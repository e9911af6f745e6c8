#pragma once
#include <memory>

#include "view/dialog/Dlg.h"

// A dialog of a given size showing one display object, centred across it and a tenth of its
// height from the top; with fClose a close button in its top right corner.
class DlgDob : public Dlg {
public:
    // height -1: the object's height and a tenth of it above and below.
    DlgDob(std::shared_ptr<plat::DisplayObject> dob, double width, double height = -1, bool fClose = true);
    // A modal dialog showing only the text, shown at once; the caller closes it.
    static std::shared_ptr<DlgDob> makeWait(const std::string& stwaiting = "Please Wait...");
    // The dialog's own size, before it is scaled for showing.
    double dxDialog() const { return _width; }
    double dyDialog() const { return _height; }
    const std::shared_ptr<plat::DisplayObject>& dob() const { return _dob; }
    std::string typeName() const override { return "DlgDob"; }

private:
    std::shared_ptr<plat::DisplayObject> _dob;
    double _width;
    double _height;
};
