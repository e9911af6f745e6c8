#pragma once
#include <memory>
#include <string>

#include "data/treasure/LootPicture.h"
#include "view/dialog/Dlg.h"

class MapTreasureSecret;

// "You got a Secret Map!" over the map's gold picture, enlarged, with Okay. Shown modally once
// the picture is built.
class DlgSecretMap : public Dlg {
public:
    static constexpr double scalePicture = 1.5;

    static LootPicture pictureOf(const MapTreasureSecret& map);
    static void show(const LootPicture& picture);
    explicit DlgSecretMap(const std::shared_ptr<plat::DisplayObject>& picture);
    std::string typeName() const override { return "DlgSecretMap"; }
};
