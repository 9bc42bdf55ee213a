// Multicast events: the call goes to the handlers there when it began, whatever they do to the event meanwhile
// (add, remove, invoke it again, destroy it), and a copy keeps a list of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace {

TEST(Event, HandlersAddedOrRemovedDuringACallTakeEffectFromTheNextCall) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    const int late = 0, second = 0;
    event.Add(&calls, [&](int n) {
        calls.push_back("first " + std::to_string(n));
        event.RemoveAll(&second);
        event.Add(&late, [&](int m) { calls.push_back("late " + std::to_string(m)); });
    });
    event.Add(&second, [&](int n) { calls.push_back("second " + std::to_string(n)); });
    event.Invoke(1);
    event.RemoveAll(&calls);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "late 2"}));
}

TEST(Event, AHandlerMayInvokeTheEventAgainOrDestroyIt) {
    auto event = std::make_unique<engine::Event<>>();
    int depth = 0, calls = 0;
    event->Add(&depth, [&] {
        ++calls;
        if (depth++ == 0) event->Invoke();
    });
    event->Invoke();
    EXPECT_EQ(calls, 2);

    std::vector<std::string> seen;
    event->Clear();
    event->Add(&seen, [&] {
        seen.push_back("destroys");
        event.reset();
    });
    event->Add(&calls, [&] { seen.push_back("after"); });
    event->Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"destroys", "after"}));
    EXPECT_EQ(event, nullptr);
}

TEST(Event, ACopyHasTheSameHandlersAndItsOwnListFromThenOn) {
    engine::Event<> original;
    int a = 0, b = 0;
    original.Add(&a, [&] { ++a; });
    engine::Event<> copy = original;
    copy.Add(&b, [&] { ++b; });
    original.Invoke();
    copy.Invoke();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(original.Count(), 1u);
    EXPECT_EQ(copy.Count(), 2u);
}

}  // namespace
