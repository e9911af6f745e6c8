#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

class BankData;
class DlgChooseValue;
class Kresource;
class SpriteBankData;
namespace plat {
class Button;
class Image;
}  // namespace plat

// The panel over a finished bank's scene. An empty bank explains its tier and invests: Invest
// opens the resources menu as a picker, and the chosen resource opens the amount chooser, whose
// maximum is the tier's largest deposit or what the player holds, whichever is smaller. A bank
// with a deposit shows it and collects it, interest and all, through the collecting dialog.
// Lengths are written for the largest pictures and divided by the asset scale.
class SpriteBankUI : public plat::Sprite {
public:
    explicit SpriteBankUI(BankData& bankdata);

    // The resources menu's choice: the amount chooser for that resource.
    void openChooser(Kresource& kresource);

    BankData& bankdata() const { return *_bankdata; }
    // Each is null while the other view is shown.
    const std::shared_ptr<plat::Button>& buttonInvest() const { return _buttonInvest; }
    const std::shared_ptr<plat::Button>& buttonCollect() const { return _buttonCollect; }
    const std::shared_ptr<SpriteBankData>& spriteBankData() const { return _spriteBankData; }
    // The last chooser opened; null before.
    const std::shared_ptr<DlgChooseValue>& dlgChoose() const { return _dlgChoose; }
    std::string typeName() const override { return "SpriteBankUI"; }

private:
    void clearContent();
    void showEmpty();
    void showDeposit();
    void onCollect();
    double width() const;
    double height() const;

    BankData* _bankdata;
    std::shared_ptr<plat::Image> _background;
    std::shared_ptr<plat::Sprite> _content;
    std::shared_ptr<plat::Button> _buttonInvest, _buttonCollect;
    std::shared_ptr<SpriteBankData> _spriteBankData;
    std::shared_ptr<DlgChooseValue> _dlgChoose;
};
