// One frame of a 1,000-row list scrolling on (each frame moves it a few units, so rows keep
// leaving at one end and being reused at the other), against the same number of rows drawn as
// plain sprites that stand still.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessEngine.h"
#include "platform/app/Engine.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"

namespace {

constexpr int kWidth = 540, kHeight = 960, kRows = 1000;
constexpr double kRowHeight = 90;

struct NumberItem : plat::ListItem {
    explicit NumberItem(int n) : number(n) {}
    int number;
};

// A row background and its label, as a menu row has them.
std::shared_ptr<plat::Sprite> rowContent(const std::shared_ptr<plat::FontRegistry>& fonts, const std::string& text,
                                         std::shared_ptr<plat::TextField>* label = nullptr) {
    auto row = std::make_shared<plat::Sprite>();
    row->addChild(std::make_shared<plat::Quad>(kWidth - 20, kRowHeight - 6, 0xD8C08C));
    auto field = std::make_shared<plat::TextField>(fonts, 300, 40, text, plat::TextFormat{.size = 24, .color = 0x202020});
    field->setPosition(20, 25);
    row->addChild(field);
    if (label) *label = field;
    return row;
}

class NumberRow : public plat::ListItemRenderer {
public:
    explicit NumberRow(std::shared_ptr<plat::FontRegistry> fonts) : fonts_(std::move(fonts)) {}

protected:
    void initialize() override { addChild(rowContent(fonts_, "", &label_)); }
    void commitData() override {
        if (const auto* item = dynamic_cast<const NumberItem*>(data().get()))
            label_->setText("Row " + std::to_string(item->number));
    }

private:
    std::shared_ptr<plat::FontRegistry> fonts_;
    std::shared_ptr<plat::TextField> label_;
};

void ScrollingListFrame(benchmark::State& state) {
    std::unique_ptr<plat::Engine> engine = headlessEngine(state, kWidth, kHeight);
    if (!engine) return;
    auto list = std::make_shared<plat::List>(engine->juggler());
    list->setSize(kWidth, kHeight);
    auto fonts = engine->fonts();
    list->setItemRendererFactory([fonts] { return std::make_shared<NumberRow>(fonts); });
    auto collection = std::make_shared<plat::ListCollection>();
    for (int i = 0; i < kRows; ++i) collection->add(std::make_shared<NumberItem>(i));
    list->setDataProvider(collection);
    engine->stage().addChild(list);
    engine->render();
    for (auto _ : state) {
        // A twentieth of a notch: about 7 units a frame, a smooth scroll.
        engine->touches().wheel({kWidth / 2.0, kHeight / 2.0}, 0.05);
        if (list->verticalScrollPosition() >= list->maxVerticalScrollPosition()) list->scrollToTop();
        engine->step(1.0 / 60);
        engine->render();
    }
    state.counters["rowsMade"] = static_cast<double>(list->rowCount());
}
BENCHMARK(ScrollingListFrame)->Unit(benchmark::kMillisecond);

void SameRowsWithoutListFrame(benchmark::State& state) {
    std::unique_ptr<plat::Engine> engine = headlessEngine(state, kWidth, kHeight);
    if (!engine) return;
    auto layer = std::make_shared<plat::Sprite>();
    for (int i = 0; i * kRowHeight < kHeight + kRowHeight; ++i) {
        auto row = rowContent(engine->fonts(), "Row " + std::to_string(i));
        row->setY(i * kRowHeight - kRowHeight / 2);
        layer->addChild(row);
    }
    engine->stage().addChild(layer);
    engine->render();
    for (auto _ : state) {
        engine->step(1.0 / 60);
        engine->render();
    }
}
BENCHMARK(SameRowsWithoutListFrame)->Unit(benchmark::kMillisecond);

}  // namespace
