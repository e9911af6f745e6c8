#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dialog/DlgOkay.h"

class Kartifact;
namespace plat {
class DisplayObject;
class Image;
class Juggler;
class TextField;
}  // namespace plat

// What the artifact dialogs share: an Okay dialog without a close button that greets a fresh find
// with its message, built once the artifact's large picture has come, with the artifact's name
// over the rest; closing releases the picture.
class DlgArtifact : public DlgOkay {
public:
    DlgArtifact(const Kartifact& kartifact, bool fNew);

    const Kartifact& kartifact() const { return *_kartifact; }
    bool fNew() const { return _fNew; }
    void close() override;

protected:
    // Loads the large picture (none when it cannot be had) and hands it on while the dialog
    // still stands.
    void loadPicture(std::function<void(std::shared_ptr<plat::Image>)> then);
    // The name, bold at size 100, centred `dyBelowMessage` under the message; it fades in after
    // a second.
    std::shared_ptr<plat::TextField> addName(double dyBelowMessage);
    // Shows the object after `delay` seconds, fading in over one.
    static void fadeIn(const std::shared_ptr<plat::DisplayObject>& dob, double delay);
    static plat::Juggler* juggler();
    // Expires at close: delayed calls and tweens hold it weakly.
    std::weak_ptr<int> alive() const { return _alive; }

private:
    const Kartifact* _kartifact;
    bool _fNew;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
