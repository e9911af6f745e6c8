#pragma once
#include <memory>

#include "view/dialog/Dlg.h"

class Kavatar;

// The advisor's dialogs: her large picture at the top left and a text column to its right.
// Subclasses add their content right after construction; `open` shows the dialog once her
// picture is there.
class DlgAvatar : public Dlg {
public:
    explicit DlgAvatar(const Kavatar& kavatar);
    std::string typeName() const override { return "DlgAvatar"; }

protected:
    template <class D>
    static std::shared_ptr<D> open(std::shared_ptr<D> dlg) {
        dlg->showWithPicture();
        return dlg;
    }
    // Where the text column starts, and its middle, where buttons are centred.
    double dxLeft() const;
    double dxCenter() const;
    // Places dob at the column's left, at the cursor y, and moves the cursor below it.
    void addToColumn(const std::shared_ptr<plat::DisplayObject>& dob, double dyPad = 30);
    void addToColumnCentred(const std::shared_ptr<plat::DisplayObject>& dob, double dyPad = 30);
    double widthColumn() const;
    const Kavatar& kavatar() const { return _kavatar; }

private:
    void showWithPicture();

    const Kavatar& _kavatar;
    double _yColumn = 0;
};
