#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "assets/XMLParticle.h"

// A still or frame-animated part of a level's atlas, placed on the level's picture. Angles are in
// half-turns as written; positions in scale-1 pixels.
struct XMLSubtexture {
    std::string name;
    double x = 0, y = 0;
    bool mc = false;
    double fps = 45;
    double rotation = 0, skewX = 0, skewY = 0;
    // Fractions of the part's turned bounding box: "center" 0.5, "bottom" 1.
    double pivotX = 0, pivotY = 0;
    double scaleX = 1, scaleY = 1;
    bool fAbove = true;
    std::string stateAppear = "always";
    std::optional<std::string> idAnim;

    bool fShadow() const { return name.find("shadow") != std::string::npos; }
    // Anything but "always", "on", "off" (or nothing) hides the part in both states.
    bool fAppears(bool fOn) const;
};

struct XMLArmature {
    std::string name;
    double x = 0, y = 0;
    double rotation = 0, skewX = 0, skewY = 0;
    double scaleX = 1, scaleY = 1;
    bool fAbove = true;
    std::string stateAppear = "always";
    double duration = 6;
    int cAnim = 1;

    bool fAppears(bool fOn) const;
};

struct XMLFlag {
    double x = 0, y = 0;
    double scale = 0;  // used only when above 0
};

struct XMLLock {
    double x = 0, y = 0;
};

// One level's layout file, read with the defaults a missing element has. A reader without a
// document is a level with no extras.
class AssetXML {
public:
    AssetXML(int level, std::shared_ptr<pugi::xml_document> xml);

    int level() const { return _level; }
    const std::shared_ptr<pugi::xml_document>& xml() const { return _xml; }

    double offsetX() const { return number("offsetX"); }
    double offsetY() const { return number("offsetY"); }
    double dxUpgrade() const { return number("dxUpgrade"); }
    double dyUpgrade() const { return number("dyUpgrade"); }
    double percentOffsetX() const { return number("percentOffsetX"); }
    double percentOffsetY() const { return number("percentOffsetY"); }
    double percentDxEmpty() const { return number("percentDxEmpty"); }
    std::uint32_t color() const;

    std::optional<std::string> getAtlasName() const;
    const std::vector<XMLSubtexture>& XMLSubtextures() const { return _subtextures; }
    std::vector<XMLSubtexture> getXMLSubtexture(const std::string& name) const;
    const std::vector<XMLArmature>& getXMLListArmature() const { return _armatures; }
    bool fHasFlagAnimation() const { return !_flags.empty(); }
    const std::vector<XMLFlag>& getFlagAnimations() const { return _flags; }
    // Read from the first flag entry only; they apply to every flag of the level.
    double flagWind() const { return _flagWind; }
    double flagWave() const { return _flagWave; }
    const std::string& flagAlign() const { return _flagAlign; }
    // A new list at every call; entries without a name yield nothing.
    std::vector<XMLParticle> getParticleEffects() const;
    const std::vector<XMLLock>& getLocks() const { return _locks; }

private:
    double number(const char* element) const;

    int _level;
    std::shared_ptr<pugi::xml_document> _xml;
    std::vector<XMLSubtexture> _subtextures;
    std::vector<XMLArmature> _armatures;
    std::vector<XMLFlag> _flags;
    double _flagWind = 0, _flagWave = 0;
    std::string _flagAlign;
    std::vector<XMLLock> _locks;
};

// The value rules of layout files, shared by every entry.
namespace layoutvalue {
// The text as a real number; absent or unreadable text is 0.
double number(const pugi::xml_node& parent, const char* element);
// The number cut toward zero.
int integer(const pugi::xml_node& parent, const char* element);
// "65280" or "0x79c879"; nothing when absent or unreadable.
std::optional<std::uint32_t> colour(const pugi::xml_node& parent, const char* element);
// Only the exact text "true" is set.
bool flag(const pugi::xml_node& parent, const char* element);
}  // namespace layoutvalue
