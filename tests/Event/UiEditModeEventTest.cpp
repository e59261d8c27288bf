// The UI edit-mode event with its own sender, its arguments, and the UI event manager singleton
// that owns the one instance.
#include <gtest/gtest.h>

#include <vector>

#include "Event/UiEditModeEvent.h"
#include "Event/UiEditModeEventArgs.h"
#include "UiEditModeManager.h"
#include "UiEventManager.h"
#include "interface/IUiEditModeEventHandler.h"

namespace velk {
namespace {

class RecordingHandler : public IUiEditModeEventHandler {
public:
    // The event is read during the call, since the arguments' link is weak and may answer null
    // later. Null arguments are recorded as a null event, which keeps both vectors the same
    // length.
    void On(IUiEditModeEventArgs* pArgs) override {
        args.push_back(pArgs);
        events.push_back(pArgs == nullptr ? nullptr : pArgs->GetEvent());
    }
    std::vector<IUiEditModeEventArgs*> args;
    std::vector<const IEvent*> events;
};

// The sender is read through the interface, so the virtual call must answer with the value last
// set on the concrete class. Null is an accepted sender: SetSender answers true for it as well.
TEST(UiEditModeEventTest, OwnSenderIsWhatGetSenderAnswers) {
    UiEditModeManager managerA;
    UiEditModeManager managerB;
    UiEditModeEvent event(L"UiEditModeEvent", &managerA);
    IUiEditModeEvent& asInterface = event;
    EXPECT_EQ(asInterface.GetSender(), &managerA);

    EXPECT_TRUE(event.SetSender(&managerB));
    EXPECT_EQ(asInterface.GetSender(), &managerB);
    EXPECT_EQ(asInterface.GetName(), L"UiEditModeEvent");
    EXPECT_TRUE(event.SetSender(nullptr));
    EXPECT_EQ(asInterface.GetSender(), nullptr);
}

TEST(UiEditModeEventTest, CopiesCarryTheOwnSenderAndTheHandlers) {
    UiEditModeManager managerA;
    UiEditModeManager managerB;
    RecordingHandler handler;
    UiEditModeEvent event(L"UiEditModeEvent", nullptr);
    event.SetSender(&managerA);
    ASSERT_TRUE(event.Add(&handler));

    UiEditModeEvent copy(event);
    EXPECT_EQ(copy.GetSender(), &managerA);
    EXPECT_EQ(copy.GetName(), L"UiEditModeEvent");
    EXPECT_EQ(copy.GetHandlerCount(), 1);

    // Starts with another name and sender, so a member left out of the assignment would show.
    UiEditModeEvent assigned(L"Other", &managerB);
    assigned = event;
    EXPECT_EQ(assigned.GetSender(), &managerA);
    EXPECT_EQ(assigned.GetName(), L"UiEditModeEvent");

    UiEditModeEventArgs args(UEMET_UiEditModeChanged);
    copy.Emit(&args);
    ASSERT_EQ(handler.events.size(), 1U);
    // The handler is listed in three events by now but is called once, and the arguments name the
    // copy that emitted, not the event it was copied from.
    EXPECT_EQ(handler.events[0], &copy);
    EXPECT_EQ(event.GetHandlerCount(), 1);
}

TEST(UiEditModeEventTest, ArgumentsLinkToTheEmittingEventWeakly) {
    RecordingHandler handler;
    UiEditModeEventArgs args(UEMET_UiEditModeChanged);
    EXPECT_EQ(args.GetType(), UEMET_UiEditModeChanged);
    // Pins the numeric value, so reordering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(args.GetType()), 0);
    EXPECT_EQ(args.GetEvent(), nullptr);
    {
        // The inner scope ends the event's life while the arguments live on.
        UiEditModeEvent event(L"UiEditModeEvent", nullptr);
        event.Add(&handler);
        event.Emit(&args);
        ASSERT_EQ(handler.args.size(), 1U);
        EXPECT_EQ(handler.args[0], &args);
        EXPECT_EQ(args.GetEvent(), &event);

        // Copying and assigning arguments carry the link along; neither needs an emission of its
        // own.
        UiEditModeEventArgs copy(args);
        EXPECT_EQ(copy.GetEvent(), &event);
        UiEditModeEventArgs assigned(UEMET_UiEditModeChanged);
        assigned = args;
        EXPECT_EQ(assigned.GetEvent(), &event);
    }
    EXPECT_EQ(args.GetEvent(), nullptr) << "the event is gone";
    // Clearing a link that is already empty must be harmless.
    args.SetEvent(nullptr);
    EXPECT_EQ(args.GetEvent(), nullptr);
}

// Repeated calls must answer the same pointers, so handlers and emitters that ask separately meet
// at one event. That event has its name from the start but no sender.
TEST(UiEventManagerTest, OneInstanceWithOneEvent) {
    IUiEventManager* pManager = UiEventManager::GetInstance();
    ASSERT_NE(pManager, nullptr);
    EXPECT_EQ(UiEventManager::GetInstance(), pManager);
    IUiEditModeEvent* pEvent = pManager->GetUiEditModeEvent();
    ASSERT_NE(pEvent, nullptr);
    EXPECT_EQ(pManager->GetUiEditModeEvent(), pEvent);
    EXPECT_EQ(pEvent->GetName(), L"UiEditModeEvent");
    EXPECT_EQ(pEvent->GetSender(), nullptr);
    // The interface pointer must lead to the concrete class, the one that offers SetSender.
    EXPECT_NE(dynamic_cast<UiEditModeEvent*>(pEvent), nullptr);
}

}  // namespace
}  // namespace velk
