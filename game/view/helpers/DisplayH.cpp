/*
 * Builds the menus' common parts: labels, buttons, check boxes, dialog panels and list textures,
 * with a few text helpers. Pictures come through menuTexture, which asks the source that
 * loadMenuAssets installs and otherwise paints a flat placeholder, so controls can be built before
 * the pictures have arrived. Sizes are written in full-size pixels and divided by the asset scale
 * s(). The menu store, the record of its load and the list textures are kept for the life of the
 * program and shared by all callers.
 */
#include "view/helpers/DisplayH.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "app/MainUITester.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "platform/display/LayoutCheck.h"
#include "assets/AssetStore.h"
#include "assets/Ksound.h"
#include "assets/PictureLoader.h"
#include "data/Kresource.h"
#include "data/Settings.h"
#include "view/helpers/ButtonTouchExtendable.h"
#include "view/helpers/CalloutH.h"
#include "view/helpers/NineSlice.h"
#include "helpers/NumberText.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"
#include "platform/ui/CheckBox.h"

namespace {

// Without an engine each call gets a new registry, so labels can still be constructed.
std::shared_ptr<plat::FontRegistry> fonts() {
    return MainUITester::engine ? MainUITester::engine->fonts() : std::make_shared<plat::FontRegistry>();
}

double s() { return AssetScale::scale(); }

// Above this, a label's colour is too light to read on the game's light pictures without a glow.
constexpr double kLightLuminance = 0.4;

// The base of the three makeTextField methods, which differ only in how the box and the letters
// adapt afterwards. The size is cut to a whole number, 36.9 becoming 36, before the outline is
// worked out from it.
std::shared_ptr<plat::TextField> makeLabel(const std::string& text, double size, double width, double height,
                                           const Kfont& font, plat::Color color) {
    plat::TextFormat format;
    format.font = font.name;
    format.size = std::trunc(size);
    format.color = color;
    format.hAlign = plat::HAlign::Left;
    format.vAlign = plat::VAlign::Top;
    auto field = std::make_shared<plat::TextField>(fonts(), width, height, text, format);
    // Light letters on the cream panels, the green buttons or the sky read only with a dark edge.
    if (plat::layout::luminance(color) > kLightLuminance) DisplayH::addOutline(*field);
    return field;
}

// Each cast keeps the low byte of the shifted colour: 0x3F9A3A gives 0x3F, 0x9A and 0x3A. The
// result is fully opaque.
std::uint32_t mapColor(SDL_Surface* surface, plat::Color color) {
    return SDL_MapRGBA(surface->format, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                       static_cast<Uint8>(color), 255);
}

std::shared_ptr<plat::TextureSource> filled(int width, int height, plat::Color color) {
    // A size that rounds to 0 still yields a picture one pixel wide or high.
    auto source = plat::TextureSource::blank(std::max(1, width), std::max(1, height));
    SDL_FillRect(source->surface(), nullptr, mapColor(source->surface(), color));
    // The surface was written to directly, so the source has to be told that its pixels are
    // different.
    source->pixelsChanged();
    return source;
}

// The menu pictures' sizes in full-size pixels, and the flat colour their placeholders take.
struct Placeholder {
    int width;
    int height;
    plat::Color color;
};
const std::map<std::string, Placeholder>& placeholders() {
    static const std::map<std::string, Placeholder> table{
        {"Button_Primary", {426, 119, 0x3F9A3A}},    {"Button_Back", {160, 160, 0x8A5A2B}},
        {"select", {120, 120, 0xE0C060}},            {"Bg_Building_Small", {200, 200, 0xC8A064}},
        {"Bg_Building_Small_Gray", {200, 200, 0x9A9A9A}}, {"Menu_Resources_Check", {120, 120, 0x2E8B2E}},
        {"Menu_Resources_X", {120, 120, 0xC62828}},
        {"close", {140, 140, 0xD03030}},             {"settings", {160, 160, 0x8A9AA4}},
        {"mute", {160, 160, 0xE8E8E8}},              {"play", {160, 160, 0xB8C4CA}},
        {"Button_Arrow", {120, 160, 0xFFC040}},      {"Button_Skills", {200, 200, 0x607880}},
        {"Gem", {128, 128, 0x30B8C8}},               {"Dialog", {1345, 563, 0xF0DDB0}},
        {"Bg_Bottom_Bar", {1536, 343, 0x6E5238}},    {"MenuTab_Inactive", {548, 160, 0xB09A72}},
        {"MenuTab_Active", {548, 160, 0xEAD8B0}},
        {"Bg_Building", {1360, 420, 0xE9DDC0}},      {"MenuButton_Use", {480, 150, 0x4CAF50}},
        {"Button_BuildBig", {480, 150, 0xF2B33D}},   {"lock", {160, 200, 0xB0B0B0}},
        {"blueprint", {260, 200, 0x3A6FB0}},    {"Button_Cities", {150, 170, 0x60A060}},
    };
    return table;
}

// The menu asset manager: the "menu" atlas and the single pictures, at the device's scale.
AssetStore& menuStore() {
    static AssetStore store;
    return store;
}

// Callbacks given while a load runs wait here for its end. fLoaded stays true once set, even
// during a later load, until resetMenuForTests replaces the record.
struct MenuLoad {
    bool fLoaded = false;
    bool fLoading = false;
    std::vector<std::function<void()>> callbacks;
};
MenuLoad& menuLoad() {
    static MenuLoad load;
    return load;
}

// Each name is both the file's name without ".png" and the key under which menuStoreTexture finds
// it.
constexpr const char* kMenuSingles[] = {"close",  "mute", "play",     "settings",      "select",
                                        "Dialog", "lock", "blueprint", "MenuButton_Use", "Bg_Building", "Bg_Menu"};

std::shared_ptr<plat::Texture> menuStoreTexture(const std::string& name) {
    // The atlas comes first, so a picture in it wins over a single one of the same name. An empty
    // result sends menuTexture on to its placeholder.
    if (auto atlas = menuStore().getTextureAtlas("menu"))
        if (auto texture = atlas->getTexture(name)) return texture;
    return menuStore().getTexture(name);
}

std::shared_ptr<plat::TextField> rowLabel(const std::string& text, double size) {
    return DisplayH::makeTextFieldSmall(text, size, Kfont::MyriadBold, 0xFFFFFF);
}

// Lays the parts out left to right with the given gaps before each, centred on one line, and
// centres the row on the button's skin, shrunk to the skin's height where its labels' edges
// would stand out of it.
void placeRow(plat::Button& button, double dxSkin, double dySkin, plat::Sprite& row,
              const std::vector<std::pair<std::shared_ptr<plat::DisplayObject>, double>>& parts) {
    // The tallest part sets the line's height, and the others are centred against it.
    double height = 0;
    for (const auto& part : parts) height = std::max(height, part.first->height());
    double x = 0;
    for (const auto& [part, gap] : parts) {
        x += gap;
        part->setPosition(x, (height - part->height()) / 2);
        x += part->width();
        row.addChild(part);
    }
    // A row 150 wide and 125 high on a skin of 300 x 100 gets scale 0.8, is drawn 120 x 100 and
    // lands at (90, 0). Only the height leads to shrinking.
    const double scale = height > dySkin ? dySkin / height : 1.0;
    row.setScale(scale);
    row.setPosition((dxSkin - scale * x) / 2, (dySkin - scale * height) / 2);
    // shared_from_this needs a row that a shared_ptr already owns, so callers create it with
    // make_shared rather than on the stack.
    button.addChild(std::static_pointer_cast<plat::DisplayObject>(row.shared_from_this()));
}

// A new image of the gem stone's picture as it is at that asset scale. The stone pictures come
// with the stone features; until then the menu's gem stands in, at once. It is drawn for the
// device's own scale, so a picture of another scale is that much smaller or larger on the stage.
void getImageGem(const std::function<void(std::shared_ptr<plat::Image>)>& callback, const AssetScale& scale) {
    auto image = std::make_shared<plat::Image>(DisplayH::menuTexture("Gem"));
    // A scale smaller than Large gives a ratio above 1, which enlarges the image.
    image->setScale(AssetScale::Large.value() / scale.value());
    callback(std::move(image));
}

std::string upper(std::string text) {
    // The cast matters: toupper is undefined for the negative values that a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool fAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool fLocalRunCharacter(char c) {
    // The dot is listed because fLocalPlain uses it to separate runs. Bytes outside ASCII are not
    // listed, so accented letters pass.
    static constexpr std::string_view kForbidden = "<>()[]\\.,;:@\"";
    return !fAsciiSpace(c) && kForbidden.find(c) == std::string_view::npos;
}

// One or more dot-separated runs of allowed characters.
bool fLocalPlain(std::string_view local) {
    if (local.empty()) return false;
    std::size_t begin = 0;
    while (true) {
        const std::size_t dot = local.find('.', begin);
        // An empty run fails, which rules out a dot at the start, at the end or next to another:
        // "a..b" has an empty second run, and "a." an empty last one.
        const std::string_view run = local.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin);
        if (run.empty() || !std::all_of(run.begin(), run.end(), fLocalRunCharacter)) return false;
        if (dot == std::string_view::npos) return true;
        begin = dot + 1;
    }
}

bool fDigits(std::string_view st, std::size_t min, std::size_t max) {
    return st.size() >= min && st.size() <= max &&
           std::all_of(st.begin(), st.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Accepts either four groups of digits in square brackets or dotted names ending in a part of at
// least two letters. For the bracketed form the number of digits is checked, not their value.
bool fDomain(std::string_view domain) {
    if (domain.size() >= 2 && domain.front() == '[' && domain.back() == ']') {
        std::string_view inside = domain.substr(1, domain.size() - 2);
        for (int group = 0; group < 4; ++group) {
            const std::size_t dot = inside.find('.');
            // The first three groups must have a dot after them and the fourth must not: "[1.2.3]"
            // fails at its third group and "[1.2.3.4.5]" at its fourth.
            if ((group < 3) != (dot != std::string_view::npos)) return false;
            if (!fDigits(inside.substr(0, dot), 1, 3)) return false;
            inside = group < 3 ? inside.substr(dot + 1) : std::string_view();
        }
        return true;
    }
    const std::size_t last = domain.rfind('.');
    if (last == std::string_view::npos) return false;
    const std::string_view tld = domain.substr(last + 1);
    if (tld.size() < 2 || !std::all_of(tld.begin(), tld.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return false;
    // The final dot is kept, so each label in the loop is sure to end in one. "a.b.com" leaves
    // "a.b.", which yields "a", then "b", then nothing; ".com" leaves "." and fails on its empty
    // label.
    std::string_view labels = domain.substr(0, last + 1);
    while (!labels.empty()) {
        const std::size_t dot = labels.find('.');
        const std::string_view label = labels.substr(0, dot);
        if (label.empty() || !std::all_of(label.begin(), label.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
            }))
            return false;
        labels = labels.substr(dot + 1);
    }
    return true;
}

}  // namespace

// An empty source puts menuTexture back on placeholders.
void DisplayH::setMenuTextures(TextureSource source) { _menuTextures = std::move(source); }

void DisplayH::loadMenuAssets(std::function<void()> callback) {
    MenuLoad& load = menuLoad();
    if (callback) load.callbacks.push_back(std::move(callback));
    // A call during a load only adds its callback to the list. A call after a finished load starts
    // another one, as fLoaded is not consulted.
    if (load.fLoading) return;
    load.fLoading = true;
    const AssetScale& scale = AssetScale::Large;
    AssetStore& store = menuStore();
    const std::string description = AssetBlock::getFolderXML("ui") + "menu.xml";
    // A missing description is logged but does not stop the load, so the single pictures are still
    // requested.
    if (!PictureLoader::queueFromDevice(store, description, "menu", AssetStore::Kind::Xml)) {
        plat::log("atlas description missing: {}", description);
    }
    // The key "menu" has to match the one given with the description above and the one
    // menuStoreTexture asks for.
    PictureLoader::Files files{{AssetBlock::getFolder("ui", scale) + "menu.png", "menu"}};
    for (const char* name : kMenuSingles) files.emplace_back(AssetBlock::getFolder("ui", scale) + name + ".png", name);
    PictureLoader::load(store, std::move(files), [] {
        MenuLoad& done = menuLoad();
        // The source is installed before the callbacks run, so the controls they build already
        // find the loaded pictures.
        setMenuTextures(menuStoreTexture);
        done.fLoaded = true;
        done.fLoading = false;
        // The list is moved out and the flags are settled first, so a callback may call
        // loadMenuAssets again: its new entry goes to the emptied list and not into the one being
        // walked.
        auto callbacks = std::move(done.callbacks);
        done.callbacks.clear();
        for (auto& call : callbacks) call();
    });
}

bool DisplayH::fMenuLoaded() { return menuLoad().fLoaded; }

// Runs the callback at once if the menu is loaded and otherwise looks again every half second. It
// does not start the load; someone must call loadMenuAssets. Without an engine there is no timer,
// and the callback is dropped.
void DisplayH::whenMenuLoaded(std::function<void()> callback) {
    if (fMenuLoaded()) {
        if (callback) callback();
        return;
    }
    if (!MainUITester::engine) return;
    // The lambda is mutable so that the callback can be moved on to the next attempt instead of
    // copied each time.
    MainUITester::engine->juggler().delayCall(0.5, [callback = std::move(callback)]() mutable {
        whenMenuLoaded(std::move(callback));
    });
}

void DisplayH::resetMenuForTests() {
    menuStore().purge();
    // A fresh record also drops the callbacks still waiting.
    menuLoad() = MenuLoad{};
    setMenuTextures({});
}

std::shared_ptr<plat::Texture> DisplayH::menuTexture(const std::string& name) {
    if (_menuTextures)
        if (auto texture = _menuTextures(name)) return texture;
    const auto& table = placeholders();
    const auto it = table.find(name);
    // A name in neither the source nor the table shows up as a magenta square, 100 x 100 before
    // scaling.
    const Placeholder shape = it != table.end() ? it->second : Placeholder{100, 100, 0xFF00FF};
    // Button_Primary, 426 x 119, comes out as 213 x 60 at a scale of 2, since 59.5 rounds up. The
    // placeholder is painted anew on each call, so callers that need it often should keep the
    // texture.
    return plat::Texture::fromSource(filled(static_cast<int>(std::lround(shape.width / s())),
                                            static_cast<int>(std::lround(shape.height / s())), shape.color));
}

std::shared_ptr<plat::TextField> DisplayH::makeTextFieldSmall(const std::string& text, double size,
                                                              const Kfont& font, plat::Color color) {
    // The stage's size is only the starting box; auto-sizing in both directions then fits it to
    // the text.
    auto field = makeLabel(text, size, StageHelper::stageWidth(), StageHelper::stageHeight(), font, color);
    field->setAutoSize(plat::AutoSize::Both);
    return field;
}

std::shared_ptr<plat::TextField> DisplayH::makeTextFieldWrap(const std::string& text, double size, double width,
                                                             const Kfont& font, plat::Color color) {
    auto field = makeLabel(text, size, width, StageHelper::stageHeight(), font, color);
    // Only the height follows the text, so the given width decides where lines break.
    field->setAutoSize(plat::AutoSize::Vertical);
    return field;
}

std::shared_ptr<plat::TextField> DisplayH::makeTextFieldScale(const std::string& text, double size, int width,
                                                              int height, const Kfont& font, plat::Color color) {
    auto field = makeLabel(text, size, width, height, font, color);
    // Here the box stays as given and the letters give way.
    field->setShrinkToFit(true);
    return field;
}

void DisplayH::addGlow(plat::TextField& textField, plat::Color color) {
    // A shape's alpha box-blurred over b and strengthened k times is solid up to b/2 - b/k beyond
    // its edge and fades out over the b/k after.
    constexpr double kStrength = 3;
    const double blur = 4 / s();
    // The format is copied, altered and set back whole, so the glow replaces any outline the field
    // already had.
    plat::TextFormat format = textField.format();
    // At a scale of 1 the blur is 4: the edge is solid for 4 x (1/2 - 1/3), about 0.67, and fades
    // over another 1.33, reaching 2 in all.
    format.outline = plat::TextOutline{color, blur * (0.5 - 1 / kStrength), blur / kStrength};
    textField.setFormat(std::move(format));
}

void DisplayH::addOutline(plat::TextField& textField, plat::Color color) {
    // A twelfth of the letters' size: an edge as thick as a stroke of the letters reads on any ground.
    constexpr double kShare = 1.0 / 12;
    plat::TextFormat format = textField.format();
    // Letters of size 60 get an edge of 5, with nothing soft beyond it.
    format.outline = plat::TextOutline{color, kShare * format.size, 0.0};
    textField.setFormat(std::move(format));
}

std::shared_ptr<plat::Button> DisplayH::makeButton(const std::string& label, double scale, double dxTouch,
                                                   double dyTouch, double fontScale) {
    auto texture = menuTexture("Button_Primary");
    std::shared_ptr<plat::Button> button;
    // Either extension alone is enough to call for the class with the larger touch area.
    if (dxTouch != 0 || dyTouch != 0) {
        button = std::make_shared<ButtonTouchExtendable>(texture, "", dxTouch, dyTouch);
    } else {
        button = plat::Button::fromTextures(texture);
    }
    plat::TextFormat format;
    format.font = Kfont::MyriadBold.name;
    // At an asset scale of 4 the label has size kButtonLabelSize times fontScale, and at a scale
    // of 2 twice that.
    format.size = kButtonLabelSize * 4 / s() * fontScale;
    format.color = 0xFFFFFF;
    button->setCaption(fonts(), upper(label), format);
    // White on the green skin reads only with a dark green edge.
    if (button->captionField()) addGlow(*button->captionField(), 0x28502B);
    // Scales the finished button, caption included, so the sizes above are those at scale 1.
    button->setScale(scale);
    return button;
}

std::shared_ptr<plat::Button> DisplayH::makeButtonBack() { return plat::Button::fromTextures(menuTexture("Button_Back")); }

std::shared_ptr<plat::Button> DisplayH::makeButtonClose() { return plat::Button::fromTextures(menuTexture("close")); }

void DisplayH::makeButtonSettings(std::function<void(std::shared_ptr<plat::Button>)> callback) {
    // Unlike the other button builders, which use whatever menuTexture has at the moment, this one
    // waits for the load. The callback may therefore run before this method returns or much later.
    whenMenuLoaded([callback = std::move(callback)] {
        if (callback) callback(plat::Button::fromTextures(menuTexture("settings")));
    });
}

std::shared_ptr<plat::Button> DisplayH::makeButtonTime(int cost, const std::string& label) {
    auto button = makeButton("");
    // The bare button is measured here because the row added later could alter its width and
    // height.
    const double dxSkin = button->width(), dySkin = button->height();
    // The callback refers to the button weakly, so waiting for a picture does not keep a discarded
    // button alive.
    std::weak_ptr<plat::Button> weak = button;
    getImageGem(
        [weak, dxSkin, dySkin, cost, label](std::shared_ptr<plat::Image> gem) {
            auto target = weak.lock();
            if (!target || !gem) return;
            auto row = std::make_shared<plat::Sprite>();
            placeRow(*target, dxSkin, dySkin, *row,
                     {{rowLabel(label, 50 / s()), 0},
                      {gem, 10 / s()},
                      {rowLabel(Kfont::formatInteger(cost, nullptr, false, false), 50 / s()), 10 / s()}});
        },
        AssetScale::Small);
    return button;
}

std::shared_ptr<plat::Button> DisplayH::makeButtonTrade(int ratio, bool fForge) {
    auto button = makeButton("");
    const double dxSkin = button->width(), dySkin = button->height();
    std::weak_ptr<plat::Button> weak = button;
    getImageGem(
        [weak, dxSkin, dySkin, ratio, fForge](std::shared_ptr<plat::Image> gem) {
            auto target = weak.lock();
            if (!target || !gem) return;
            std::vector<std::pair<std::shared_ptr<plat::DisplayObject>, double>> parts;
            if (fForge) {
                auto forge = std::make_shared<plat::Image>(menuTexture("Button_Skills"));
                // The factor comes from the picture's unscaled height: on a skin 100 high, a
                // picture of 50 gets 1.4 and is drawn 70 high.
                forge->setScale(0.7 * dySkin / forge->height());
                parts.emplace_back(forge, 0);
            }
            // The wider gap separates the label from the forge picture; without one the label
            // opens the row and needs no gap.
            parts.emplace_back(rowLabel(std::to_string(ratio), 90 / s()), fForge ? 20 / s() : 0);
            parts.emplace_back(gem, 10 / s());
            auto row = std::make_shared<plat::Sprite>();
            placeRow(*target, dxSkin, dySkin, *row, parts);
        },
        AssetScale::Small);
    return button;
}

// fMusic chooses between the music and the sound setting; the second argument is not used.
std::shared_ptr<plat::Sprite> DisplayH::makeButtonMute(bool fMusic, bool) {
    auto group = std::make_shared<plat::Sprite>();
    Settings& settings = Settings::inst();
    // The first picture is the unselected state, and selected means muted. The box therefore shows
    // "mute" while there is sound and "play" once it is muted, that is, what a touch will do.
    auto check = std::make_shared<plat::CheckBox>(std::make_shared<plat::Image>(menuTexture("mute")),
                                                  std::make_shared<plat::Image>(menuTexture("play")));
    check->setScale(1.3);
    // Set before the listener is added, so showing the stored state neither triggers the mute
    // calls nor plays the click.
    check->setSelected(fMusic ? settings.fMuteMusic : settings.fMuteSound);
    // The check box owns the listener, so a shared_ptr captured in it would keep the box alive for
    // good.
    plat::CheckBox* raw = check.get();
    check->addEventListener(plat::events::kChange, [raw, fMusic](plat::Event&) {
        const bool fMuted = raw->isSelected();
        Settings& current = Settings::inst();
        if (fMusic) {
            current.fMuteMusic = fMuted;
            if (fMuted) {
                Ksound::muteMusic();
            } else {
                Ksound::unmuteMusic();
            }
        } else {
            current.fMuteSound = fMuted;
            Ksound::setFMuteSound(fMuted);
            // Ambient sounds already playing are stopped as well; unmuting does not start them
            // again here.
            if (fMuted) Ksound::stopAllAmbient();
        }
        // Comes after the setting has been changed, so the click is requested under the new state.
        Ksound::Button_Click.play();
    });
    group->addChild(check);
    auto label = makeTextFieldSmall(fMusic ? "Music" : "Sound", 70 / s(), Kfont::KoriganBold);
    label->setPosition(check->width() + 20 / s(), (check->height() - label->height()) / 2);
    group->addChild(label);
    return group;
}

std::shared_ptr<plat::Button> DisplayH::makeButtonCheck(double dxTouch, double dyTouch) {
    // The same choice as in makeButton: a plain button unless the touch area is to be extended.
    if (dxTouch == 0 && dyTouch == 0) return plat::Button::fromTextures(menuTexture("select"));
    return std::make_shared<ButtonTouchExtendable>(menuTexture("select"), "", dxTouch, dyTouch);
}

std::shared_ptr<plat::CheckBox> DisplayH::makeCheckbox(double scale, std::function<void(bool)> callback,
                                                       const std::string& label, double fontSize, double width,
                                                       bool fSelected) {
    auto unselected = std::make_shared<plat::Image>(menuTexture("Bg_Building_Small_Gray"));
    auto selected = std::make_shared<plat::Sprite>();
    auto box = std::make_shared<plat::Image>(menuTexture("Bg_Building_Small"));
    selected->addChild(box);
    auto tick = std::make_shared<plat::Image>(menuTexture("Menu_Resources_Check"));
    // The tick takes 80% of the box in each direction and is centred: in a box of 200 it is 160
    // wide and starts at 20.
    tick->setWidth(box->width() * 0.8);
    tick->setHeight(box->height() * 0.8);
    tick->setPosition((box->width() - tick->width()) / 2, (box->height() - tick->height()) / 2);
    selected->addChild(tick);

    auto check = std::make_shared<plat::CheckBox>(unselected, selected);
    check->setScale(scale);
    check->setLabel(makeTextFieldWrap(label, fontSize, width, Kfont::KoriganBold), 20 / s());
    // As in makeButtonMute, the initial state is set before the listener exists, so the callback
    // hears only later changes.
    check->setSelected(fSelected);
    plat::CheckBox* raw = check.get();
    check->addEventListener(plat::events::kChange, [raw, callback = std::move(callback)](plat::Event&) {
        if (callback) callback(raw->isSelected());
        Ksound::Button_Click.play();
    });
    return check;
}

void DisplayH::addKresourceCallout(const Kresource& kresource, const std::shared_ptr<plat::DisplayObject>& dobListenedTo,
                                   const std::string& stalign) {
    if (!dobListenedTo) return;
    // The name is copied now, so the listener does not depend on the Kresource still being there
    // when a touch comes.
    const std::string name = kresource.getName();
    std::weak_ptr<plat::DisplayObject> weak = dobListenedTo;
    dobListenedTo->addEventListener(plat::events::kTouch, [weak, name, stalign](plat::Event& event) {
        auto origin = weak.lock();
        if (!origin) return;
        const plat::Touch* touch = static_cast<plat::TouchEvent&>(event).getTouch(*origin, plat::TouchPhase::Ended);
        if (!touch || !origin->hitTest(touch->locationIn(*origin))) return;
        // fOnClick is false because this listener already waits for the touch. With true, each
        // touch would hang a further set of listeners on the origin.
        CalloutH::showString(name, static_cast<int>(StageHelper::stageWidth() / 4), static_cast<int>(120 / s()),
                             origin, false, false, stalign);
    });
}

void DisplayH::addDlgBackground(plat::DisplayObjectContainer& dobc, bool f9Slice) {
    // Measured before the panel goes in, as the panel would count towards the size.
    const double width = dobc.width(), height = dobc.height();
    const double dxPanel = 1.2 * width, dyPanel = 1.3 * height;
    std::shared_ptr<plat::DisplayObject> panel;
    if (f9Slice) {
        panel = makeNineSlice(menuTexture("Dialog"), {100 / s(), 100 / s(), 200 / s(), 200 / s()}, dxPanel, dyPanel);
    } else {
        auto image = std::make_shared<plat::Image>(menuTexture("Dialog"));
        image->setWidth(dxPanel);
        image->setHeight(dyPanel);
        panel = image;
    }
    // Content of 1000 x 400 gets a panel of 1200 x 520 at (-100, -20): 100 to spare on the left
    // and right, 20 above and 100 below. This takes the content to begin at the container's
    // origin.
    panel->setPosition(-0.1 * width, -0.05 * height);
    // Index 0 puts the panel behind everything already in the container.
    dobc.addChildAt(panel, 0);
}

std::shared_ptr<plat::Image> DisplayH::buildImageArrowTweening(bool fHorizontal) {
    auto image = std::make_shared<plat::Image>(menuTexture("Button_Arrow"));
    // The bob starts from where the arrow was placed, which is known only once it is shown.
    struct Bob {
        std::shared_ptr<plat::Tween> tween;
        bool fStarted = false;
    };
    auto bob = std::make_shared<Bob>();
    plat::Image* raw = image.get();
    image->addEventListener(plat::events::kAddedToStage, [raw, bob, fHorizontal](plat::Event&) {
        // fStarted is never reset, so only the first showing with an engine starts the bob.
        if (bob->fStarted || !MainUITester::engine) return;
        bob->fStarted = true;
        auto self = std::static_pointer_cast<plat::DisplayObject>(raw->shared_from_this());
        bob->tween = std::make_shared<plat::Tween>(self, 0.5, plat::transitions::easeInOut);
        if (fHorizontal) {
            // An arrow 120 wide placed at x = 50 moves to 110. The vertical one rises by half its
            // height, as y grows downwards.
            bob->tween->animate(plat::TweenProperty::X, raw->x() + raw->width() / 2);
        } else {
            bob->tween->animate(plat::TweenProperty::Y, raw->y() - raw->height() / 2);
        }
        bob->tween->setRepeatCount(0).setReverse(true);
        MainUITester::engine->juggler().add(bob->tween);
    });
    // The tween was given a shared pointer to the image, whose listeners in turn hold bob. Taking
    // the tween off the juggler and letting it go here undoes that chain, so the image can be
    // freed.
    image->addEventListener(plat::events::kRemovedFromStage, [bob](plat::Event&) {
        if (bob->tween && MainUITester::engine) MainUITester::engine->juggler().remove(bob->tween.get());
        bob->tween.reset();
    });
    return image;
}

// Removes at once, without any fade, and the unnamed second argument is not read. With fRemoveSelf
// the object leaves its parent; otherwise it stays and loses its children, as CalloutH needs
// before it closes a bubble. A null object or fDisposeOnly ends the call with nothing removed.
void DisplayH::removeSlow(const std::shared_ptr<plat::DisplayObjectContainer>& dob, bool, bool fRemoveSelf,
                          bool fDisposeOnly) {
    if (!dob || fDisposeOnly) return;
    if (fRemoveSelf) {
        dob->removeFromParent(true);
    } else {
        dob->removeChildren(0, -1, true);
    }
}

void DisplayH::scaleToSize(plat::DisplayObject& dob, double maxWidth, double maxHeight, bool fScaleUp) {
    // Dividing by the current scale gives the natural size, so a repeated call has the same
    // result. A scale of 0 is turned into size 0, which leaves the object untouched below.
    const double width = dob.scaleX() != 0 ? dob.width() / std::abs(dob.scaleX()) : 0;
    const double height = dob.scaleY() != 0 ? dob.height() / std::abs(dob.scaleY()) : 0;
    if (width <= 0 || height <= 0) return;
    // The tighter side decides and the proportions are kept: 400 x 200 into 300 x 300 gives the
    // smaller of 0.75 and 1.5. Without fScaleUp the factor stops at 1.
    double factor = std::min(maxWidth / width, maxHeight / height);
    if (!fScaleUp) factor = std::min(factor, 1.0);
    dob.setScale(factor);
}

const std::shared_ptr<plat::Texture>& DisplayH::textureList() {
    // Painted on the first call and then shared, so it keeps the asset scale in force at that
    // moment.
    static const std::shared_ptr<plat::Texture> texture = plat::Texture::fromSource(
        filled(static_cast<int>(600 / s()), static_cast<int>(120 / s()), 0x333333));
    return texture;
}

const std::shared_ptr<plat::Texture>& DisplayH::textureListArrow() {
    static const std::shared_ptr<plat::Texture> texture = [] {
        auto source = filled(static_cast<int>(600 / s()), static_cast<int>(120 / s()), 0x333333);
        SDL_Surface* surface = source->surface();
        const std::uint32_t gold = mapColor(surface, 0xFFD700);
        // Corners (30, 30), (70, 30) and (50, 90): narrowing row by row down to its tip.
        const double top = 30 / s(), bottom = 90 / s(), centre = 50 / s(), halfTop = 20 / s();
        for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom)); ++y) {
            // The width is taken at the middle of each pixel row. At a scale of 1, row 60 gives 20
            // x 29.5 / 60, about 9.83, so 20 pixels are filled from x = 40.
            const double half = halfTop * (bottom - (y + 0.5)) / (bottom - top);
            SDL_Rect row{static_cast<int>(std::lround(centre - half)), y,
                         static_cast<int>(std::lround(2 * half)), 1};
            // Next to the tip the width rounds to 0, and such a row is left out.
            if (row.w > 0) SDL_FillRect(surface, &row, gold);
        }
        source->pixelsChanged();
        return plat::Texture::fromSource(source);
    }();
    return texture;
}

bool DisplayH::isValidEmail(std::string_view st) {
    // A quoted local part may hold anything, "@" included, so every closing quote before an "@"
    // is a candidate end.
    if (!st.empty() && st.front() == '"') {
        // The search starts at index 2, so at least one character must stand between the quotes.
        // Each candidate is judged by the domain after it, and the search moves on if that fails.
        for (std::size_t at = st.find("\"@", 2); at != std::string_view::npos; at = st.find("\"@", at + 1))
            if (fDomain(st.substr(at + 2))) return true;
        return false;
    }
    // The first "@" is enough here: neither a plain local part nor a domain may contain one, so a
    // second makes the address fail.
    const std::size_t at = st.find('@');
    if (at == std::string_view::npos) return false;
    return fLocalPlain(st.substr(0, at)) && fDomain(st.substr(at + 1));
}

std::string DisplayH::toStPercent(double multiplier) {
    // Below 2 the gain over 1 is shown, so 1.25 is written from the number 25 with "%", and 0.5
    // from -50. From 2 upwards the factor itself is shown with "x".
    if (multiplier < 2) return toStNumber((multiplier - 1) * 100) + "%";
    return toStNumber(multiplier) + "x";
}
