#pragma once
#include <string>

#include "view/dialog/Dlg.h"

class Ship;

// The exploration chooser of a resting ship. Explorations are not offered yet: it asks its
// question and closes on "Okay", leaving the ship at rest.
class DlgExplore : public Dlg {
public:
    explicit DlgExplore(Ship& ship);
    std::string typeName() const override { return "DlgExplore"; }
};
