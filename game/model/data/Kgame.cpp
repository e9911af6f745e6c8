#include "data/Kgame.h"

#include <algorithm>
#include <cctype>

#include "helpers/PlatHelper.h"
#include "special/Kspecialevent.h"

namespace {

// Store pages and ad-network ids are supplied with each build; these are the values of ours.
Kgame::Links storeLinks(const std::string& package, bool fKongregate, bool fFbPage) {
    return {"https://store.steampowered.example/app/" + package,
            "https://play.google.example/store/apps/details?id=com.vornhall." + package,
            "amzn://apps/android?p=com.vornhall." + package,
            "https://apps.facebook.example/" + package,
            fKongregate ? "https://www.kongregate.example/games/vornhall/" + package : "",
            fFbPage ? "https://www.facebook.example/" + package : ""};
}

Kgame::AdIds adIds(const std::string& package) {
    return {"app-" + package, "vz-" + package, "vzr-" + package,
            "ca-app-pub-" + package, "ca-app-pub-" + package + "/interstitial", "ca-app-pub-" + package + "/reward"};
}

bool fSameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

Kgame Kgame::Vornhall("base", nullptr, 0, 0, storeLinks("vornhall", true, true), SettingsKind::Base,
                      "Choose wisely as you build a Medieval City!", "Vornhall", "Gems",
                      adIds("vornhall"), adIds("vornhall-ios"));
Kgame Kgame::Monster("halloween", &Kspecialevent::Halloween, 1, 2, storeLinks("gravenwick", true, true),
                     SettingsKind::Event, "Fight Monsters with upgrades in this Spooky Clicker!",
                     "Gravenwick", "Candy", adIds("gravenwick"), {});
Kgame Kgame::Christmas("christmas", &Kspecialevent::Christmas, 2, 4, storeLinks("tinselby", false, false),
                       SettingsKind::Event,
                       "Become the new Santa and make enough Presents to Save Christmas!", "Tinselby",
                       "Peppermints", adIds("tinselby"), {});
Kgame Kgame::Easter("easter", &Kspecialevent::Easter, 3, 6, storeLinks("budlark", true, false),
                    SettingsKind::Event, "Harvest eggs and flowers to help the Easter Bunny!",
                    "Budlark", "Shine", adIds("budlark"), {});

Kgame* Kgame::_kgameChosen = &Kgame::Vornhall;

Kgame::Kgame(std::string stKind, Kspecialevent* kspecialevent, int idSteam, int iasset, Links links,
             SettingsKind settingsKind, std::string desc, std::string name, std::string nameCurrency, AdIds adsAndroid,
             AdIds adsIOS)
    : _stKind(std::move(stKind)), _kspecialevent(kspecialevent), _idSteam(idSteam), _iasset(iasset), _links(std::move(links)),
      _settingsKind(settingsKind), _desc(std::move(desc)), _name(std::move(name)),
      _nameCurrency(std::move(nameCurrency)), _adsAndroid(std::move(adsAndroid)), _adsIOS(std::move(adsIOS)) {}

const std::vector<Kgame*>& Kgame::rg() {
    static const std::vector<Kgame*> list{&Vornhall, &Monster, &Christmas, &Easter};
    return list;
}

Kgame* Kgame::fromName(std::string_view name) {
    for (Kgame* kgame : rg())
        if (fSameName(name, kgame->_name) || fSameName(name, kgame->_stKind)) return kgame;
    return nullptr;
}

std::string Kgame::unknownNameMessage(std::string_view name) {
    return "There is no edition \"" + std::string(name) +
           "\": choose Vornhall (base), Gravenwick (halloween), Tinselby (christmas) or Budlark (easter).";
}

bool Kgame::fAvailable() const { return _kspecialevent == nullptr || _kspecialevent->fAvailable(); }

std::string Kgame::notAvailableMessage() const {
    return _name + " is not available yet: its " + _stKind + " event is still being built. Vornhall is.";
}

void Kgame::initStatic() {
    _kgameCurrentStatic = _kgameChosen;
    _kgameCurrent = _kgameCurrentStatic;
}

bool Kgame::fStandalone() { return _kgameCurrentStatic != nullptr && _kgameCurrentStatic != &Vornhall; }

bool Kgame::fShowHomeDisplay() {
    return Kspecialevent::current == nullptr ||
           (_kgameCurrent != nullptr && Kspecialevent::current == _kgameCurrent->_kspecialevent);
}

Kgame* Kgame::fromKspecialEvent(const Kspecialevent* event) {
    for (Kgame* kgame : rg())
        if (kgame->_kspecialevent == event) return kgame;
    return nullptr;
}

const std::string& Kgame::getLinkStore() const {
    if (PlatHelper::fSteam || PlatHelper::fMS) return _links.steam;
    if (PlatHelper::fKongregate) return _links.kongregate;
    if (PlatHelper::fFacebook) return _links.canvas;
    if (PlatHelper::fAndroid) return _links.googlePlay;
    return _links.amazon;
}

const Kgame::AdIds& Kgame::ads() const { return PlatHelper::fIOS ? _adsIOS : _adsAndroid; }
