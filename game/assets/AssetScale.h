#pragma once
#include <array>
#include <string>

// The picture sizes of a device. Every layout is written for the largest pictures and divided
// by `scale`, so one layout serves phones of every size.
class AssetScale {
public:
    static AssetScale Large;
    static AssetScale Medium;
    static AssetScale Small;
    static const std::array<AssetScale*, 3>& rg();

    // Large's value: the divisor for every size and position written for full-size pictures.
    static int scale();
    // Chooses the screen factor from the stage's size in device pixels.
    static void init(bool fExtendedProfile, double stageWidth, double stageHeight);
    static void forceSmall();

    double value() const { return _scale; }
    // "" at value 1, else the value as a whole number: the picture folder is "assets" + stfolder.
    std::string stfolder() const;
    std::string folder() const { return "assets" + stfolder(); }
    // The scale that many places towards Small (negative: towards Large), clamped to the list.
    AssetScale& getDown(int steps) const;

private:
    explicit AssetScale(double baseFactor) : _baseFactor(baseFactor), _scale(baseFactor) {}
    double _baseFactor;
    double _scale;
};
