#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"

namespace plat {
class Button;
class DisplayObject;
class TextField;
class Texture;
}  // namespace plat
class AssetStore;

// The base of the game's dialogs and toasts: the "Dialog" panel stretched with its corners kept
// whole, an optional message at the top, an optional close button in the top-right corner and a
// cursor that stacks content below the message. Lengths are written for the largest pictures and
// divided by the asset scale.
//
// Build order: construct, add content, updateHeight, showModal; listeners on the dialog itself come
// after showModal, because the pop-up manager strips the ones it finds. Without the dialog
// picture a dialog stays an empty container.
class Dlg : public plat::Sprite {
public:
    // Loads the panel picture (fetching it when missing) and the resource icons, then calls back.
    static void init(std::function<void()> callback);
    static inline bool fLoaded = false;
    static std::shared_ptr<plat::Texture> textureBg();
    // The store holding the panel picture; throws until init has finished.
    static AssetStore& assetmanDlg();
    // The panel picture and the menu pictures are both there, so a dialog can be drawn.
    static bool fHasAssets();

    explicit Dlg(double height = -1, std::optional<std::string> stmessage = std::nullopt, bool fClose = false);

    // The close button takes no taps for `seconds` and counts them down on its face.
    void addCloseDelay(int seconds);
    // An "Okay" button below the content; a tap closes, then calls back.
    void addButtonOkay(std::function<void()> callback = {});
    double getWidthTrue() const;
    // The lowest content edge (the panel left out) plus 60/S.
    double getHeightTrue() const;
    // Resets the overlay alpha for later dialogs, sends "close", closes the callouts and takes
    // the dialog away, disposed.
    virtual void close();
    // Escape: presses the close button when it takes taps now; false when there is none, so a
    // dialog that waits for a choice stays.
    virtual bool dismiss();
    // Above everything, scaled by the display factors and down to the stage height when taller;
    // modal ones over their own overlay.
    virtual void showModal(bool fModal = true, bool fAnimate = true);
    bool fShowingModal() const;
    void removeBackground();
    // Places dob at the cursor (or at dy), at the margin (or at dx), and moves the cursor below it
    // by dyPad/S.
    void addDob(const std::shared_ptr<plat::DisplayObject>& dob, int dyPad = 20, int dx = -1, int dy = -1);
    // The left margin: 8.5 % of the dialog width.
    double dx() const;
    void setMessage(const std::string& st);
    // Grows the panel to hold the content, never shrinks it.
    virtual void updateHeight(double dyExtra = 0);
    void setHeight(double height) override;
    void scaleWidth(double scale);
    double dyPanel() const { return _dyPanel; }
    double dxPanel() const { return _dxPanel * _scaleWidth; }
    const std::shared_ptr<plat::Button>& buttonClose() const { return _buttonClose; }

    std::string typeName() const override { return "Dlg"; }

    // Where content starts: below the message, or 7 % of the panel height without one.
    double dyHeightTextField = 0;

protected:
    bool fBuilt() const { return _sprite != nullptr; }
    std::shared_ptr<plat::DisplayObject> _sprite;
    std::shared_ptr<plat::Button> _buttonClose;

private:
    void rebuildPanel();
    // The content's bottom edge in the dialog's own space, the panel left out.
    double dyContentBottom() const;

    std::optional<std::string> _stmessage;
    std::shared_ptr<plat::TextField> _textfieldMessage;
    double _dxPanel = 0;
    double _dyPanel = 0;
    double _scaleWidth = 1;
    int _dyCurrent = 0;
};
