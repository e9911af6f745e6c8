#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

namespace plat {
class Image;
class TextField;
}  // namespace plat
class Kresource;

// A Surprise Egg hatches: the egg, half as large again, burns away from its centre and uncovers
// the icon of the rare resource it gave, and "Found 1 " with the resource's name fades in. The
// resource is the player's before the dialog opens, so closing it early loses nothing.
class DlgSurpriseEgg : public Dlg {
public:
    static constexpr const char* stFound = "Found 1 ";

    static std::shared_ptr<DlgSurpriseEgg> show(const Kresource& kresource);
    explicit DlgSurpriseEgg(const Kresource& kresource);

    const std::shared_ptr<plat::TextField>& labelFound() const { return _labelFound; }
    std::string typeName() const override { return "DlgSurpriseEgg"; }

private:
    void hatch();

    // Gone with the dialog: an icon arriving later finds nothing to go into.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::shared_ptr<plat::Image> _imageEgg;
    std::shared_ptr<plat::TextField> _labelFound;
};
