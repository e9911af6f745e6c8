#pragma once
#include <memory>
#include <string>

#include "view/special/DlgSpecialEvent.h"

class SpecialData;
struct ScreenContext;

// "Sorry": the event's mascot says the player has too little of the event's currency; however it
// is closed, the event's shop opens.
class DlgNoCurrency : public DlgSpecialEvent {
public:
    static std::shared_ptr<DlgNoCurrency> show(const SpecialData& specialdata, std::shared_ptr<ScreenContext> context);
    // The event must have a currency.
    DlgNoCurrency(const SpecialData& specialdata, std::shared_ptr<ScreenContext> context);

    void close() override;
    std::string typeName() const override { return "DlgNoCurrency"; }

private:
    std::shared_ptr<ScreenContext> _context;
    bool _fClosed = false;
};
