#pragma once
#include <string>
#include <vector>

class Kspecialevent;

// The store editions built from this code: the base city game and three event editions. The
// interface picks each one's pictures and settings screen.
class Kgame {
public:
    struct Links {
        std::string steam, googlePlay, amazon, canvas, kongregate, fbPage;
    };
    struct AdIds {
        std::string adcolonyid, adcolonyZone, adcolonyReward, admobid, admobInterstitial, admobReward;
    };
    // Which settings an edition offers: the base game's, or the ones the event editions share.
    enum class SettingsKind { Base, Event };

    static Kgame Vornhall;
    static Kgame Monster;
    static Kgame Christmas;
    static Kgame Easter;
    static const std::vector<Kgame*>& rg();

    // Builds the table state: the edition of this build becomes the edition in effect.
    static void initStatic();
    static Kgame* kgameCurrentStatic() { return _kgameCurrentStatic; }
    // The edition this build is made for, known before the table state is built (the window
    // title needs it first).
    static Kgame& kgameBuild();
    // The edition in effect: the build's, except while a save loads or is erased (then Vornhall).
    static Kgame* kgameCurrent() { return _kgameCurrent; }
    static void setKgameCurrent(Kgame* kgame) { _kgameCurrent = kgame; }

    // An event edition starts straight into its event; asks the build's edition, never the one in effect.
    static bool fStandalone();
    static bool fShowHomeDisplay();
    // The first edition linked to the event (Vornhall for none); null when no edition is.
    static Kgame* fromKspecialEvent(const Kspecialevent* event);

    Kspecialevent* kspecialevent() const { return _kspecialevent; }
    int idSteam() const { return _idSteam; }
    int iasset() const { return _iasset; }
    const std::string& name() const { return _name; }
    const std::string& nameCurrency() const { return _nameCurrency; }
    const std::string& desc() const { return _desc; }
    const std::string& linkFBPage() const { return _links.fbPage; }
    SettingsKind settingsKind() const { return _settingsKind; }
    // The store page for the running build; empty when the edition has none there yet.
    const std::string& getLinkStore() const;

    const std::string& adcolonyid() const { return ads().adcolonyid; }
    const std::string& adcolonyZone() const { return ads().adcolonyZone; }
    const std::string& adcolonyReward() const { return ads().adcolonyReward; }
    const std::string& admobid() const { return ads().admobid; }
    const std::string& admobInterstitial() const { return ads().admobInterstitial; }
    const std::string& admobReward() const { return ads().admobReward; }

private:
    Kgame(Kspecialevent* kspecialevent, int idSteam, int iasset, Links links, SettingsKind settingsKind,
          std::string desc, std::string name, std::string nameCurrency, AdIds adsAndroid, AdIds adsIOS);
    const AdIds& ads() const;

    Kspecialevent* _kspecialevent;
    int _idSteam;
    int _iasset;
    Links _links;
    SettingsKind _settingsKind;
    std::string _desc;
    std::string _name;
    std::string _nameCurrency;
    AdIds _adsAndroid;
    AdIds _adsIOS;

    static inline Kgame* _kgameCurrentStatic = nullptr;
    static inline Kgame* _kgameCurrent = nullptr;
};
