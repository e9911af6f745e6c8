#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

class Kmonster;

namespace plat {
class Image;
class TextField;
}  // namespace plat

// A monster's speech bubble: its head standing out of the panel's corner and its line in quote
// marks, shrunk to fit. Handed to the bottom toast queue, never shown by itself.
class DlgLabelMonster : public Dlg {
public:
    // height -1: the panel picture's own height. The monster's head follows when its picture arrives.
    static std::shared_ptr<DlgLabelMonster> make(const Kmonster& kmonster, const std::string& st, double height = -1);
    DlgLabelMonster(const std::string& st, double height);

    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    // The line as shown, quote marks included, also while the dialog has no picture to show it on.
    const std::string& stlabel() const { return _stlabel; }
    // None until the monster's picture has arrived.
    const std::shared_ptr<plat::Image>& imageMonster() const { return _imageMonster; }
    std::string typeName() const override { return "DlgLabelMonster"; }

private:
    void placeIcon(const Kmonster& kmonster, std::shared_ptr<plat::Image> image);

    std::string _stlabel;
    std::shared_ptr<plat::TextField> _label;
    std::shared_ptr<plat::Image> _imageMonster;
};
