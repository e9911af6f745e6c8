/*
 * Holds the table of store editions and tracks which one applies. The build's edition is fixed by
 * a preprocessor symbol, and initStatic() copies it into two pointers: one stays with the build,
 * the other can be switched through setKgameCurrent(). Questions about the build itself read the
 * first, while the home display test reads the second together with the running event. Store links
 * and ad ids are chosen from an edition's stored sets by platform flags.
 */
#include "data/Kgame.h"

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

// The first defined symbol wins, and with none defined the build is the base game.
Kgame* buildEdition() {
#if defined(GAME_EDITION_HALLOWEEN)
    return &Kgame::Monster;
#elif defined(GAME_EDITION_CHRISTMAS)
    return &Kgame::Christmas;
#elif defined(GAME_EDITION_EASTER)
    return &Kgame::Easter;
#else
    return &Kgame::Vornhall;
#endif
}

}  // namespace

Kgame Kgame::Vornhall(nullptr, 0, 0, storeLinks("vornhall", true, true), SettingsKind::Base,
                      "Choose wisely as you build a Medieval City!", "Vornhall", "Gems",
                      adIds("vornhall"), adIds("vornhall-ios"));
// Only the event's address is taken here, so the event need not be constructed before this
// edition.
Kgame Kgame::Monster(&Kspecialevent::Halloween, 1, 2, storeLinks("gravenwick", true, true),
                     SettingsKind::Event, "Fight Monsters with upgrades in this Spooky Clicker!",
                     "Gravenwick", "Candy", adIds("gravenwick"), {});
Kgame Kgame::Christmas(&Kspecialevent::Christmas, 2, 4, storeLinks("tinselby", false, false),
                       SettingsKind::Event,
                       "Become the new Santa and make enough Presents to Save Christmas!", "Tinselby",
                       "Peppermints", adIds("tinselby"), {});
Kgame Kgame::Easter(&Kspecialevent::Easter, 3, 6, storeLinks("budlark", true, false),
                    SettingsKind::Event, "Harvest eggs and flowers to help the Easter Bunny!",
                    "Budlark", "Shine", adIds("budlark"), {});

Kgame::Kgame(Kspecialevent* kspecialevent, int idSteam, int iasset, Links links, SettingsKind settingsKind,
             std::string desc, std::string name, std::string nameCurrency, AdIds adsAndroid, AdIds adsIOS)
    : _kspecialevent(kspecialevent), _idSteam(idSteam), _iasset(iasset), _links(std::move(links)),
      _settingsKind(settingsKind), _desc(std::move(desc)), _name(std::move(name)),
      _nameCurrency(std::move(nameCurrency)), _adsAndroid(std::move(adsAndroid)), _adsIOS(std::move(adsIOS)) {}

const std::vector<Kgame*>& Kgame::rg() {
    static const std::vector<Kgame*> list{&Vornhall, &Monster, &Christmas, &Easter};
    return list;
}

// Does not read the pointers set by initStatic(), so it works before that call.
Kgame& Kgame::kgameBuild() { return *buildEdition(); }

void Kgame::initStatic() {
    _kgameCurrentStatic = buildEdition();
    _kgameCurrent = _kgameCurrentStatic;
}

// Until initStatic() has run the pointer is null and the answer is false, even in an event
// edition.
bool Kgame::fStandalone() { return _kgameCurrentStatic != nullptr && _kgameCurrentStatic != &Vornhall; }

// True when no event runs, or when the running one belongs to the edition in effect. With
// Christmas in effect, a running Easter event gives false; with Vornhall, whose link is null, any
// running event does.
bool Kgame::fShowHomeDisplay() {
    return Kspecialevent::current == nullptr ||
           (_kgameCurrent != nullptr && Kspecialevent::current == _kgameCurrent->_kspecialevent);
}

// A null event matches Vornhall, the one edition built with a null link.
Kgame* Kgame::fromKspecialEvent(const Kspecialevent* event) {
    for (Kgame* kgame : rg())
        if (kgame->_kspecialevent == event) return kgame;
    return nullptr;
}

// The tests run in order and the first flag set decides: with both Facebook and Android set, the
// canvas link is returned. The amazon link serves when no flag tested here is set.
const std::string& Kgame::getLinkStore() const {
    if (PlatHelper::fSteam || PlatHelper::fMS) return _links.steam;
    if (PlatHelper::fKongregate) return _links.kongregate;
    if (PlatHelper::fFacebook) return _links.canvas;
    if (PlatHelper::fAndroid) return _links.googlePlay;
    return _links.amazon;
}

const Kgame::AdIds& Kgame::ads() const { return PlatHelper::fIOS ? _adsIOS : _adsAndroid; }
