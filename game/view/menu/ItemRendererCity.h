#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"

class City;
struct ScreenContext;
class SpriteCityValues;

namespace plat {
class TextField;
}

// A row item of the cities list.
struct ItemCity : ItemVH {
    City* city = nullptr;
    std::function<void()> onClose;
    // Whether the menu was picking a city when the row was made.
    bool fSelectable = false;
};

// A city's row: its picture standing on the row's bottom, its distance, its prices and, while it
// has one, its deal. The whole row opens the city's scene; while the menu picks a city, only the
// check button at its right end reacts, and it hands the city to the picker.
class ItemRendererCity : public ItemRendererVH {
public:
    ItemRendererCity(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);

    City* city() const { return _city; }
    const std::shared_ptr<plat::TextField>& labelDistance() const { return _labelDistance; }
    const std::shared_ptr<SpriteCityValues>& spriteValues() const { return _spriteValues; }
    // None without a deal.
    const std::shared_ptr<plat::TextField>& labelTrade() const { return _labelTrade; }
    const std::shared_ptr<plat::Button>& buttonChoose() const { return _buttonChoose; }
    std::string typeName() const override { return "ItemRendererCity"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void disposeExtra() override;
    void onButtonTriggered(plat::Event& event) override;

private:
    void onChoose();

    City* _city = nullptr;
    std::function<void()> _callbackClose;
    bool _fSelectable = false;
    std::shared_ptr<plat::TextField> _labelDistance;
    std::shared_ptr<SpriteCityValues> _spriteValues;
    std::shared_ptr<plat::TextField> _labelTrade;
    std::shared_ptr<plat::Button> _buttonChoose;
    // Held weakly: the context's HUD holds the menu that holds the row.
    std::weak_ptr<ScreenContext> _context;
};
