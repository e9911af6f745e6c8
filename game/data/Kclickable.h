#pragma once
#include <functional>
#include <memory>
#include <string>

class AssetBlock;

// How a tapped thing looks and sounds: a level of a picture set, an optional picture beneath it
// that shows as the thing is used up, the scale, the plus levels that tint both, and the sound
// of a tap. The scene draws it; the model only keeps the description.
class Kclickable {
public:
    Kclickable(const AssetBlock* assetblock, int levelClick, int levelEmpty = -1, double scale = 1, int iPlus = 0,
               std::string ksound = {}, int iPlusPrev = 0)
        : _assetblock(assetblock),
          _levelClick(levelClick),
          _levelEmpty(levelEmpty),
          _scale(scale),
          _iPlus(iPlus),
          _iPlusPrev(iPlusPrev),
          _ksound(std::move(ksound)) {}

    // The same look and sound; how empty the thing is must be told again.
    std::unique_ptr<Kclickable> copy() const {
        return std::make_unique<Kclickable>(_assetblock, _levelClick, _levelEmpty, _scale, _iPlus, _ksound, _iPlusPrev);
    }

    bool fHasImage() const { return _assetblock != nullptr; }
    bool fHasImageEmpty() const { return _levelEmpty != -1; }
    const AssetBlock* assetblock() const { return _assetblock; }
    int levelClick() const { return _levelClick; }
    int levelEmpty() const { return _levelEmpty; }
    int iPlus() const { return _iPlus; }
    int iPlusPrev() const { return _iPlusPrev; }
    double scale() const { return _scale; }
    const std::string& ksound() const { return _ksound; }
    // The share of the picture to erase from the right, 0 to 1; none draws it whole.
    const std::function<double()>& functionPercentEmpty() const { return _functionPercentEmpty; }
    void setFunctionPercentEmpty(std::function<double()> function) { _functionPercentEmpty = std::move(function); }

private:
    const AssetBlock* _assetblock;
    int _levelClick;
    int _levelEmpty;
    double _scale;
    int _iPlus;
    int _iPlusPrev;
    std::string _ksound;
    std::function<double()> _functionPercentEmpty;
};
