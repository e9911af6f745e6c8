#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgArtifact.h"

class Kartifact;
class KartifactPower;
namespace plat {
class Button;
class DisplayObject;
class Image;
class TextField;
}  // namespace plat

// An artifact's dialog, for a fresh find or a look from the shelves: its name, its picture, which
// first shows black and, once the artifact is collected, burns away 1.5 s after opening, and
// beside it the description, or while it is not collected how to get it ("????" when nothing
// tells). A powered artifact adds its power with the uses left; the Chinese Dragon a "USE" button
// and the Magic Mushrooms, looked at from the shelves, a "Plant Now" button, each spending a use.
class DlgUnlockArtifact : public DlgArtifact {
public:
    // The dialog the artifact opens: the Gem Forge's own forge and the Red Button's own dialog
    // once the player owns them.
    static std::shared_ptr<Dlg> showFor(const Kartifact& kartifact, bool fNew = true);
    static std::shared_ptr<DlgUnlockArtifact> show(const Kartifact& kartifact, bool fNew = true);
    DlgUnlockArtifact(const Kartifact& kartifact, bool fNew);

    // The black cover over the picture, until it has burnt away.
    const std::shared_ptr<plat::DisplayObject>& silhouette() const { return _silhouette; }
    const std::shared_ptr<plat::TextField>& labelText() const { return _labelText; }
    const std::shared_ptr<plat::TextField>& labelPower() const { return _labelPower; }
    const std::shared_ptr<plat::Button>& buttonUse() const { return _buttonUse; }
    const std::shared_ptr<plat::Button>& buttonPlant() const { return _buttonPlant; }
    std::string typeName() const override { return "DlgUnlockArtifact"; }
    // A Ship in a Bottle just found hands over to the mercenary's word on the Battleship.
    void close() override;

    // The power line: "POWER:", the power and the uses left; "????" while not collected.
    static std::string textPower(const KartifactPower& kartifact);

    static constexpr double secondsBurn = 1.5;
    static constexpr double secondsOkayLocked = 2;

protected:
    void load();
    // Runs once the picture stands in the dialog; the Red Button adds its charge and its tap.
    virtual void addListenerDob(const std::shared_ptr<plat::DisplayObject>& /*picture*/) {}

private:
    void build(std::shared_ptr<plat::Image> picture);
    void addPower(const KartifactPower& kartifact, double yBelow);
    void addButtonPlant();
    void onUse();
    void onPlant();
    std::string text() const;

    std::shared_ptr<plat::DisplayObject> _silhouette;
    std::shared_ptr<plat::TextField> _labelText;
    std::shared_ptr<plat::TextField> _labelPower;
    std::shared_ptr<plat::Button> _buttonUse;
    std::shared_ptr<plat::Button> _buttonPlant;
};
