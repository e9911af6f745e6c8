/*
 * Follows events through the display tree: along the listeners of one dispatcher, from a touched
 * button up to the stage, and down through a subtree that joins or leaves the stage. A touch
 * processor fed with points and times stands between the simulated input and the objects, and the
 * listeners log what reaches them and in which order. Several handlers remove listeners, dispose
 * of a parent or destroy the dispatcher while it is still dispatching. The last test covers how a
 * container orders and lets go of its children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWatch.h"
#include "platform/input/TouchProcessor.h"

namespace {

using plat::Event;
using plat::EventDispatcher;
using plat::ListenerId;
using plat::Sprite;
using plat::Stage;

TEST(Events, ListenersRunInOrderAndChangesDuringDispatchTakeEffectSafely) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    // The id is captured by reference because the listener that uses it is registered first; it
    // gets its value a few lines further down.
    ListenerId second = 0;
    dispatcher.addEventListener("ping", [&](Event&) {
        log.push_back("first");
        dispatcher.removeEventListener(second);  // removed before its turn: not called
        dispatcher.addEventListener("ping", [&](Event&) { log.push_back("late"); });  // next dispatch
    });
    second = dispatcher.addEventListener("ping", [&](Event&) { log.push_back("second"); });
    // The payload is read back by its exact type, which is why the dispatches below pass a
    // std::string and not a bare literal.
    dispatcher.addEventListener("ping", [&](Event& e) { log.push_back("third:" + *e.dataAs<std::string>()); });
    dispatcher.addEventListener("other", [&](Event&) { log.push_back("other"); });

    dispatcher.dispatchEventWith("ping", false, std::string("data"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third:data"}));
    log.clear();
    dispatcher.dispatchEventWith("ping", false, std::string("x"));
    // Every dispatch adds one more "late", but only the one from the first dispatch is heard here.
    // The new one waits again, and removing the stale id a second time does nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third:x", "late"}));

    dispatcher.removeEventListeners("ping");
    EXPECT_FALSE(dispatcher.hasEventListener("ping"));
    EXPECT_TRUE(dispatcher.hasEventListener("other"));
    dispatcher.removeEventListeners();
    EXPECT_FALSE(dispatcher.hasEventListener("other"));
    EXPECT_FALSE(dispatcher.removeEventListener(second));
}

TEST(Events, AListenerMayDestroyItsDispatcherMidDispatch) {
    auto dispatcher = std::make_unique<EventDispatcher>();
    int after = 0;
    // The dispatcher is destroyed while it is calling this lambda. After the call returns it must
    // touch none of its own members, and the second listener must not run.
    dispatcher->addEventListener("close", [&](Event&) { dispatcher.reset(); });
    dispatcher->addEventListener("close", [&](Event&) { ++after; });
    dispatcher->dispatchEventWith("close");
    EXPECT_EQ(after, 0);
}

TEST(Events, ScopedListenerEndsWithItsOwnerAndOutlivesItsDispatcher) {
    auto model = std::make_unique<EventDispatcher>();
    int calls = 0;
    {
        plat::ScopedListener listening(*model, plat::events::kChange, [&](Event&) { ++calls; });
        model->dispatchEventWith(plat::events::kChange);
        EXPECT_TRUE(listening.isActive());
    }
    model->dispatchEventWith(plat::events::kChange);
    EXPECT_EQ(calls, 1);
    // A second handle, this time one that is still in scope when its dispatcher is destroyed.
    plat::ScopedListener orphan(*model, plat::events::kChange, [&](Event&) { ++calls; });
    model.reset();
    EXPECT_FALSE(orphan.isActive());  // and its destructor must not touch the dead dispatcher
}

TEST(Events, TriggeredBubblesToTheStageAndStopsWhereAsked) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto dialog = std::make_shared<Sprite>();
    auto button = plat::Button::fromQuad(50, 20, 0xFF0000);
    // The button covers x from 10 to 60 and y from 10 to 30, so the touches at (20, 15) start and
    // end inside it.
    button->setPosition(10, 10);
    dialog->addChild(button);
    stage->addChild(dialog);
    std::vector<std::string> log;
    dialog->addEventListener(plat::events::kTriggered, [&](Event& e) {
        log.push_back("dialog");
        // While the event climbs, its target stays the button that sent it; the current target is
        // the object whose listener is running.
        EXPECT_EQ(e.target(), button.get());
        EXPECT_EQ(e.currentTarget(), dialog.get());
        // A triggered handler that closes its dialog must not break the dispatch still in progress.
        dialog->removeFromParent(true);
    });
    stage->addEventListener(plat::events::kTriggered, [&](Event&) { log.push_back("stage"); });

    plat::TouchProcessor touches(*stage);
    touches.began(0, {20, 15}, 0);
    EXPECT_TRUE(button->isDown());
    touches.ended(0, {20, 15}, 0.05);
    // The stage hears the event after the dialog, although the dialog had already left the tree.
    // The way up therefore cannot depend on parent links read after each handler.
    EXPECT_EQ(log, (std::vector<std::string>{"dialog", "stage"}));
    EXPECT_TRUE(dialog->isDisposed());
}

TEST(Events, ButtonTriggersOnlyWhenTheTouchEndsInsideAndWhenEnabled) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto button = plat::Button::fromQuad(50, 20, 0xFF0000);
    stage->addChild(button);
    int triggered = 0;
    stage->addEventListener(plat::events::kTriggered, [&](Event&) { ++triggered; });
    button->removeEventListeners();  // as the pop-up manager does; the button still works
    plat::TouchProcessor touches(*stage);
    touches.tap({10, 10}, 0);
    EXPECT_EQ(triggered, 1);
    touches.began(0, {10, 10}, 0);
    // The button is 50 x 20 at the origin, so this point lies well outside. Leaving it is enough
    // to release the pressed look, before the touch has ended.
    touches.moved(0, {150, 150}, 0);
    EXPECT_FALSE(button->isDown());
    touches.ended(0, {150, 150}, 0);  // dragged off: no trigger
    EXPECT_EQ(triggered, 1);
    // A disabled button ignores the very tap that triggered it before.
    button->setEnabled(false);
    touches.tap({10, 10}, 0);
    EXPECT_EQ(triggered, 1);
}

TEST(Events, AMouseMovedWithNoButtonDownIsHeardByTheStageAloneAndIsNoTouch) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto button = plat::Button::fromQuad(50, 20, 0xFF0000);
    stage->addChild(button);
    std::vector<std::string> log;
    // Both touch listeners are there to catch a mistake: if a hover were treated as a touch, their
    // lines would turn up in the log.
    button->addEventListener(plat::events::kTouch, [&](Event&) { log.push_back("button touch"); });
    stage->addEventListener(plat::events::kTouch, [&](Event&) { log.push_back("stage touch"); });
    stage->addEventListener(plat::events::kHover, [&](Event& e) {
        const plat::Point* at = e.dataAs<plat::Point>();
        // The pointer is checked before use, as the payload may be of another type. The assertion
        // leaves only this lambda, not the test.
        ASSERT_TRUE(at);
        log.push_back("hover " + std::to_string(static_cast<int>(at->x)) + " " + std::to_string(static_cast<int>(at->y)));
    });
    plat::TouchProcessor touches(*stage);
    // The first point lies on the button and the second beside it; both are reported to the stage
    // alike.
    touches.hovered({10, 10});
    touches.hovered({120, 30});
    EXPECT_EQ(log, (std::vector<std::string>{"hover 10 10", "hover 120 30"}));
    EXPECT_FALSE(button->isDown());
}

TEST(Events, StageEventsReachEveryDescendantWhenASubtreeJoinsOrLeaves) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto leaf = std::make_shared<plat::Quad>(1, 1);
    inner->addChild(leaf);
    outer->addChild(inner);
    std::vector<std::string> log;
    // The first pair spells out its type so that the list's type can be deduced; the others are
    // converted to it.
    for (auto [object, name] : {std::pair<plat::DisplayObject*, const char*>{outer.get(), "outer"},
                                {inner.get(), "inner"}, {leaf.get(), "leaf"}}) {
        // Each listener needs its own copy of the name, since it runs long after this loop
        // variable has gone.
        std::string label = name;
        object->addEventListener(plat::events::kAddedToStage, [&log, label](Event&) { log.push_back("+" + label); });
        object->addEventListener(plat::events::kRemovedFromStage, [&log, label](Event&) { log.push_back("-" + label); });
    }
    auto detached = std::make_shared<Sprite>();
    detached->addChild(outer);  // not on stage: nothing yet
    EXPECT_TRUE(log.empty());
    stage->addChild(outer);     // moves from `detached` onto the stage
    // Parents are told before their children, and each object once.
    EXPECT_EQ(log, (std::vector<std::string>{"+outer", "+inner", "+leaf"}));
    // An object has one parent at a time, so adding it to the stage took it out of its former
    // container.
    EXPECT_EQ(detached->numChildren(), 0);
    log.clear();
    EXPECT_TRUE(leaf->isOnStage());
    stage->removeChild(outer.get());
    // Leaving is reported in the same order as joining, from the top down.
    EXPECT_EQ(log, (std::vector<std::string>{"-outer", "-inner", "-leaf"}));
    EXPECT_FALSE(leaf->isOnStage());
    EXPECT_EQ(outer->parent(), nullptr);
}

// The hook a tool records shown objects by hears of the top of each subtree that comes onto the
// stage, before that subtree's own listeners, and of nothing added off the stage.
TEST(Events, TheAddedToStageHookHearsOfEachSubtreeThatJoinsTheStage) {
    // Static because the hook is set to a lambda without captures, which can name a static
    // variable but not a local one. It keeps its contents if the test runs again in the same
    // process, hence the clear.
    static std::vector<std::string> heard;
    heard.clear();
    plat::onAddedToStage = [](const plat::DisplayObject& child) { heard.push_back(child.name()); };
    auto stage = std::make_shared<Stage>(100, 100);
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->setName("outer");
    inner->setName("inner");
    outer->addChild(inner);
    inner->addEventListener(plat::events::kAddedToStage, [](Event&) { heard.push_back("listener"); });
    auto detached = std::make_shared<Sprite>();
    detached->addChild(outer);
    EXPECT_TRUE(heard.empty()) << "off the stage";
    stage->addChild(outer);
    // The hook reports the top of the subtree alone, so "inner" does not appear by name; only its
    // own listener is heard, and later than the hook.
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "listener"}));
    auto late = std::make_shared<Sprite>();
    late->setName("late");
    inner->addChild(late);
    EXPECT_EQ(heard.back(), "late") << "added under a container already on the stage";
    // The hook is global and would go on recording in later tests if it were left set.
    plat::onAddedToStage = nullptr;
    stage->addChild(std::make_shared<Sprite>());
    EXPECT_EQ(heard.size(), 3u) << "no hook, nothing heard";
}

TEST(Events, ChildOrderOperations) {
    auto root = std::make_shared<Sprite>();
    auto make = [&](const char* name) {
        auto q = std::make_shared<plat::Quad>(1, 1);
        q->setName(name);
        return q;
    };
    auto a = make("a"), b = make("b"), c = make("c");
    root->addChild(a);
    root->addChild(b);
    root->addChildAt(c, 0);
    // Joins the names from the bottom child to the top one, so that one string shows the whole
    // order.
    auto order = [&] {
        std::string s;
        for (const auto& child : root->children()) s += child->name();
        return s;
    };
    EXPECT_EQ(order(), "cab");
    // The index counts in the list after the child has been taken out: "cab" without c is "ab",
    // and position 2 is its end.
    root->setChildIndex(c.get(), 2);
    EXPECT_EQ(order(), "abc");
    root->addChild(a);  // re-adding moves it to the top
    EXPECT_EQ(order(), "bca");
    EXPECT_EQ(root->getChildByName("c"), c);
    EXPECT_EQ(root->getChildByName("zzz"), nullptr);
    // The parent of a is root itself, so this would put root inside itself. The cycle is refused
    // with an exception.
    EXPECT_THROW(a->parent()->addChild(root), std::invalid_argument);
    // The end index is not included: of "bca" the children at 0 and 1 go, and a stays. The last
    // argument also disposes of them.
    root->removeChildren(0, 2, true);
    EXPECT_EQ(order(), "a");
    EXPECT_TRUE(b->isDisposed());
    EXPECT_EQ(b->parent(), nullptr);
    // The container goes while a is still held here, so it has to clear the parent pointer of the
    // child it leaves behind.
    root.reset();
    EXPECT_EQ(a->parent(), nullptr);  // a child that outlives its parent holds no dangling pointer
}

}  // namespace
