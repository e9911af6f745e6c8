#pragma once
#include <functional>
#include <string>

#include "data/treasure/Loot.h"

// Loot made of a name, a picture, a sound and a fly-to point, with what collecting it does
// handed in by whoever offers it.
class LootGeneric : public Loot {
public:
    LootGeneric(std::string name, std::string texture, std::string ksound, LootPoint pointTween,
                std::function<void()> functionCollect = {})
        : _name(std::move(name)), _texture(std::move(texture)), _ksound(std::move(ksound)), _pointTween(pointTween),
          _functionCollect(std::move(functionCollect)) {}

    void collect() override {
        if (_functionCollect) _functionCollect();
    }
    LootPoint getPointTweenEnd() const override { return _pointTween; }
    std::string getName() const override { return _name; }
    void getDob(const PictureCallback& callback) const override {
        callback(LootPicture::ofTexture(_texture));
    }
    std::string getKsound() const override { return _ksound; }

private:
    std::string _name;
    std::string _texture;
    std::string _ksound;
    LootPoint _pointTween;
    std::function<void()> _functionCollect;
};
