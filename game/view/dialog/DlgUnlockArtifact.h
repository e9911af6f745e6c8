#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOkay.h"

class Kartifact;
namespace plat {
class DisplayObject;
class Image;
class TextField;
}  // namespace plat

// An artifact's dialog, for a fresh find or a look from the shelves: its name, its picture, which
// first shows black and, once the artifact is collected, burns away 1.5 s after opening, and
// beside it the description, or while it is not collected how to get it ("????" when nothing
// tells). It loads the picture first and shows itself then.
class DlgUnlockArtifact : public DlgOkay {
public:
    // The dialog the artifact opens: the Gem Forge's own forge once the player owns it.
    static std::shared_ptr<Dlg> showFor(const Kartifact& kartifact, bool fNew = true);
    static std::shared_ptr<DlgUnlockArtifact> show(const Kartifact& kartifact, bool fNew = true);
    DlgUnlockArtifact(const Kartifact& kartifact, bool fNew);

    const Kartifact& kartifact() const { return *_kartifact; }
    bool fNew() const { return _fNew; }
    // The black cover over the picture, until it has burnt away.
    const std::shared_ptr<plat::DisplayObject>& silhouette() const { return _silhouette; }
    const std::shared_ptr<plat::TextField>& labelText() const { return _labelText; }
    void close() override;
    std::string typeName() const override { return "DlgUnlockArtifact"; }

    static constexpr double secondsBurn = 1.5;
    static constexpr double secondsOkayLocked = 2;

private:
    void load();
    void build(std::shared_ptr<plat::Image> picture);
    std::string text() const;

    const Kartifact* _kartifact;
    bool _fNew;
    std::shared_ptr<plat::DisplayObject> _silhouette;
    std::shared_ptr<plat::TextField> _labelText;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
