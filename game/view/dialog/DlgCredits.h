#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

// The people credited, each with their role and a "Find out More" button to their page (which
// closes the dialog), and where the other art and sounds come from. Names and pages are settings.
class DlgCredits : public Dlg {
public:
    static std::shared_ptr<DlgCredits> show();
    DlgCredits();
    std::string typeName() const override { return "DlgCredits"; }
};
