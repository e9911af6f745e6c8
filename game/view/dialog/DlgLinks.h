#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

// "Game Links": the game's social page, its community forum and its fan wiki, each opened by its
// "Here" button, which closes the dialog. The addresses are settings.
class DlgLinks : public Dlg {
public:
    static std::shared_ptr<DlgLinks> show();
    DlgLinks();
    std::string typeName() const override { return "DlgLinks"; }
};
