#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace plat {
class Callout;
class DisplayObject;
}  // namespace plat

// Tooltips: a display object or a short text in a bubble beside the object it explains (its
// origin), fading in over 0.3 s and closing itself after 3 s or at a touch elsewhere. Never shown
// while the tutorial runs.
//
// With fOnClick the callout opens on every touch that ends on the origin, one open callout per
// origin at a time; when the origin leaves the stage its callout closes and the origin is
// disposed, so it must not go back on the stage. Without fOnClick it opens at once.
class CalloutH {
public:
    // supportedDirections: "any", "left", "right", "top" or "bottom". heightOverride above -1
    // replaces the content's height.
    static void showDob(std::shared_ptr<plat::DisplayObject> dob, std::shared_ptr<plat::DisplayObject> origin,
                        bool isModal = false, bool fOnClick = true, const std::string& supportedDirections = "any",
                        int heightOverride = -1);
    // The text in KoriganBold at 0.9 x height, scaled down to fit width x 0.9 x height.
    static void showString(const std::string& st, int width, int height, std::shared_ptr<plat::DisplayObject> origin,
                           bool isModal = false, bool fOnClick = true, const std::string& supportedDirections = "any");
    // Closes every open callout; each dialog does so as it closes.
    static void destroyCallouts();
    static std::size_t cOpen();

private:
    struct Setup;
    static void setUp(const std::shared_ptr<Setup>& setup);
    static void open(const std::shared_ptr<Setup>& setup);
    static std::shared_ptr<plat::DisplayObject> makeOverlayModal();

    static inline std::map<const plat::DisplayObject*, std::weak_ptr<plat::Callout>> mporigin_callout;
};
