#pragma once
#include <functional>
#include <memory>
#include <vector>

class Building;
class City;
class Kresource;
class Kspecialevent;
class Mine;
class SpriteJobInfo;
class Ship;
class SpriteUI;
class Workable;
struct ScreenContext;

// What the player looks at: the scene of a job on the scene layer with the job's panel laid over
// it, and the home screen. Every switch asks the scene layer for the scene and, once it is shown,
// hands the panel and the workable to the HUD; a switch asked for while the scene layer is still
// busy with the previous one is dropped. It is made with its context, whose HUD takes its panels
// and which it hands to the panels it makes. The static side routes HUD calls to the HUD of the
// current screen manager's context. Lengths are written for the largest pictures and divided by
// the asset scale.
class ScreenMan {
public:
    static inline std::unique_ptr<ScreenMan> current;

    // Enters the event (or, for none, the eligible one) in place of the city, then calls back once
    // its HUD stands; a refusal is shown instead.
    static void gotoEvent(const std::function<void()>& callback, Kspecialevent* kspecialevent);
    // The current screen manager's HUD; none without either.
    static std::shared_ptr<SpriteUI> spriteUI();
    static bool fHasTopbar();
    // The main HUD's top bar width; the stage width while there is none.
    static double getWidthTopbar();
    // The main HUD's bottom-bar height; 0 without a HUD.
    static double dyHeightBottombar();
    static void closeMenus();
    // Closes the main HUD's menu on show; false when none shows.
    static bool closeMenuShown();
    // The main HUD's resources menu; with a callback it is a picker whose rows among the allowed
    // ones (all when none are given) hand their resource to it.
    static void openMenuResource(std::function<void(Kresource&)> callbackKresourceChoose = {},
                                 std::vector<Kresource*> rgkresourceAllow = {});
    // The current achievements changed: the HUD's side tab builds its cards again.
    static void resetCheevoSidetab();
    // The power-stone countdown stops and the scene takes no taps, until unpaused.
    static void pauseMainDisplay();
    static void unpauseMainDisplay();

    // Becomes the context's screen manager until it goes.
    explicit ScreenMan(std::shared_ptr<ScreenContext> context, double dyBuilding = 0);
    virtual ~ScreenMan();
    ScreenMan(const ScreenMan&) = delete;
    ScreenMan& operator=(const ScreenMan&) = delete;

    const std::shared_ptr<ScreenContext>& context() const { return _context; }

    virtual void switchToBuilding(Building& building);
    virtual void switchToBuildFinished(Building& building, bool fAnimate = true);
    // A ship whose trip has ended shows its outcome, any other its finished panel.
    virtual void switchToShip(Ship& ship, bool fAnimate = true);
    // The outcome of the ship's ended trip over the ship's scene, with the trip-finished panel.
    virtual void switchToTripComplete(Ship& ship, bool fAnimate = true);
    virtual void switchToHarvest(const Kresource& kresource);
    virtual void switchToMine(Mine& mine);
    virtual void switchToCity(City& city, bool fAnimate = true);
    // Nothing when the home scene is already shown, unless fOverride; then not even the callback.
    virtual void gotoHomeScreen(const std::function<void()>& callback = {}, bool fOverride = false);
    // A mine, a building by whether its level is finished, a resource; anything else nothing.
    virtual void switchToWorkable(Workable& workable);

protected:
    // Hands the finished pairing to the HUD and lets the next switch through.
    virtual void addSpriteJob(std::shared_ptr<SpriteJobInfo> spriteJob, Workable* workable = nullptr,
                              bool fAnimate = false);
    // The height the HUD leaves a job panel.
    double dyBottom() const;

    std::shared_ptr<ScreenContext> _context;
    double _dyBuilding;
};
