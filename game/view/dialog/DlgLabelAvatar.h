#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

class Kavatar;

// A toast in the advisor's words: her head at the left and one caption beside it, shrunk to fit
// its box. Handed to the bottom toast queue, never shown by itself; the head joins it when its
// picture arrives.
class DlgLabelAvatar : public Dlg {
public:
    // height -1: the panel picture's own height.
    DlgLabelAvatar(const Kavatar& kavatar, const std::string& st, double height = -1);
    std::string typeName() const override { return "DlgLabelAvatar"; }
};
