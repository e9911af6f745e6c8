#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "data/Kfont.h"
#include "platform/display/Color.h"
#include "platform/display/TextField.h"

namespace plat {
class Button;
class CheckBox;
class DisplayObject;
class DisplayObjectContainer;
class Image;
class Sprite;
class Texture;
}  // namespace plat
class Kresource;

// The factories every view builds its labels and standard buttons with, so fonts, alignment, the
// primary-button skin and sizes follow one rule; and a few small display and text helpers.
// Sizes are written for the largest pictures and divided by the asset scale.
class DisplayH {
public:
    // Where the menu pictures come from: the HUD's menu atlas once it is loaded. Until a source
    // is set, plain placeholders of the pictures' sizes stand in.
    using TextureSource = std::function<std::shared_ptr<plat::Texture>(const std::string& name)>;
    static void setMenuTextures(TextureSource source);
    static bool fMenuTexturesLoaded() { return static_cast<bool>(_menuTextures); }
    // The named picture of the menu atlas ("Button_Primary", "Button_Back", "Button_Arrow",
    // "Button_Skills", "Gem", "Bg_Building_Small", "Bg_Building_Small_Gray",
    // "Menu_Resources_Check") or one of the menu's single pictures ("close", "mute", "play",
    // "settings", "select", "Dialog").
    static std::shared_ptr<plat::Texture> menuTexture(const std::string& name);
    // Loads the menu atlas and the single pictures of the device's scale, fetching what is
    // missing, and makes them the source of menuTexture; then calls back. Loading again while
    // a load runs only adds the callback.
    static void loadMenuAssets(std::function<void()> callback = {});
    static bool fMenuLoaded();
    // Calls back once the menu pictures are loaded: at once when they are, else checking every
    // 0.5 s; starts no load of its own.
    static void whenMenuLoaded(std::function<void()> callback);
    // Forgets the loaded menu pictures and the source, as at start.
    static void resetMenuForTests();

    // Font sizes are whole numbers: a fraction is dropped.
    // A left-aligned label that sizes itself to its text in both directions.
    static std::shared_ptr<plat::TextField> makeTextFieldSmall(const std::string& text, double size,
                                                               const Kfont& font = Kfont::Korigan,
                                                               plat::Color color = 0x000000);
    // Lines wrap at width; the label grows downwards with its text.
    static std::shared_ptr<plat::TextField> makeTextFieldWrap(const std::string& text, double size, double width,
                                                              const Kfont& font = Kfont::Korigan,
                                                              plat::Color color = 0x000000);
    // A fixed box; the text shrinks to fit it.
    static std::shared_ptr<plat::TextField> makeTextFieldScale(const std::string& text, double size, int width,
                                                               int height, const Kfont& font = Kfont::Korigan,
                                                               plat::Color color = 0x000000);
    // The glow the game puts around coloured captions so they read on any picture: strength 3,
    // blurred over 4/S, drawn as the label's outline.
    static void addGlow(plat::TextField& textField, plat::Color color = 0x000000);
    // A solid edge round the letters, thick enough to read them on any ground.
    static void addOutline(plat::TextField& textField, plat::Color color = 0x000000);

    // What the display engine's button labels are sized at, before the asset scale.
    static constexpr double kButtonLabelSize = 12;
    // The primary button: its label in capitals, MyriadBold. With a touch margin it is a
    // ButtonTouchExtendable.
    static std::shared_ptr<plat::Button> makeButton(const std::string& label, double scale = 1, double dxTouch = 0,
                                                    double dyTouch = 0, double fontScale = 1);
    static std::shared_ptr<plat::Button> makeButtonBack();
    static std::shared_ptr<plat::Button> makeButtonClose();
    static std::shared_ptr<plat::Button> makeButtonCheck(double dxTouch = 0, double dyTouch = 0);
    // Hands a new settings button to callback once the menu pictures are loaded.
    static void makeButtonSettings(std::function<void(std::shared_ptr<plat::Button>)> callback);
    // A primary button showing label, the gem picture and the cost in a row, 10/S apart; the row
    // is centred on the button when the gem picture arrives.
    static std::shared_ptr<plat::Button> makeButtonTime(int cost, const std::string& label = "USE");
    // A primary button showing the forge (when asked) at 70 % of the button's height, 20/S
    // further the ratio and 10/S further the gem picture; centred when the gem picture arrives.
    static std::shared_ptr<plat::Button> makeButtonTrade(int ratio, bool fForge = true);
    // The music (or sound) toggle with its label: selected is muted. Each change sets the
    // setting and the player, then clicks.
    static std::shared_ptr<plat::Sprite> makeButtonMute(bool fMusic, bool = false);
    // A check box with its wrapped label 20/S to its right; each change calls back with the new
    // state.
    static std::shared_ptr<plat::CheckBox> makeCheckbox(double scale, std::function<void(bool)> callback,
                                                        const std::string& label, double fontSize, double width,
                                                        bool fSelected = false);

    // Each touch that ends on dobListenedTo opens a callout with the resource's name.
    static void addKresourceCallout(const Kresource& kresource, const std::shared_ptr<plat::DisplayObject>& dobListenedTo,
                                    const std::string& stalign = "left");

    // Puts the dialog panel behind everything in dobc, reaching 0.1 of its width past either side
    // and from 0.05 of its height above it to 0.25 below; with f9Slice the panel's corners keep
    // their size.
    static void addDlgBackground(plat::DisplayObjectContainer& dobc, bool f9Slice = false);
    // The pointer arrow, bobbing by half its size (right, or up) and back for as long as it stays
    // on the stage after it first arrives there.
    static std::shared_ptr<plat::Image> buildImageArrowTweening(bool fHorizontal = false);

    // Takes the container off its parent and disposes it, or, without fRemoveSelf, removes and
    // disposes its children only. Nothing for none or with fDisposeOnly.
    static void removeSlow(const std::shared_ptr<plat::DisplayObjectContainer>& dob, bool fDispose = false,
                           bool fRemoveSelf = true, bool fDisposeOnly = false);
    // Scales dob uniformly to fit the box, never above its own size unless fScaleUp. Measured
    // unscaled, so fitting twice gives the same scale.
    static void scaleToSize(plat::DisplayObject& dob, double maxWidth,
                            double maxHeight = std::numeric_limits<int>::max(), bool fScaleUp = false);

    // The plain list-row background, 600/S x 120/S, made once.
    static const std::shared_ptr<plat::Texture>& textureList();
    // The same with a small gold arrow pointing down near its left end.
    static const std::shared_ptr<plat::Texture>& textureListArrow();

    static bool isValidEmail(std::string_view st);
    // A multiplier as the player reads it: below 2 the gain in percent ("50%"), from 2 on the
    // factor ("3x").
    static std::string toStPercent(double multiplier);

private:
    static inline TextureSource _menuTextures;
};
