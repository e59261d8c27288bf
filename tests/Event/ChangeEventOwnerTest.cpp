// The owners' side of kinds 4 and 5: handlers may query the definition while its change event
// announces its creation and destruction, whichever place the event has in the member order.
// Two test-only owners show the rule of ControlDefinitionChangeEvent.h: one declares the event
// last, the other first (creating it in the constructor body and emptying its other members
// explicitly in the destructor).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Event/ControlDefinitionChangeEvent.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "interface/IControlDefinition.h"
#include "interface/OwnerPtr.h"
#include "support/ChangeRecorder.h"

namespace velk {
namespace {

struct FakeState {
    std::wstring caption;
};

struct FakeItem {
    std::wstring text;
};

// The answers a handler can get from a definition, as read by a handler during an emission.
struct Snapshot {
    int kind;
    std::wstring caption;
    std::wstring itemTexts;
    bool visible;

    bool operator==(const Snapshot& other) const {
        return kind == other.kind && caption == other.caption && itemTexts == other.itemTexts &&
               visible == other.visible;
    }
};

void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "{" << s.kind << ", caption of " << s.caption.size() << ", items of "
        << s.itemTexts.size() << ", " << s.visible << "}";
}

Snapshot Query(const IControlDefinitionChangeEventArgs& args) {
    const IControlDefinition* pDefinition = args.GetDefinition();
    if (pDefinition == nullptr) {
        return {args.GetType(), L"<gone>", L"<gone>", false};
    }
    return {args.GetType(), pDefinition->GetCaption(), pDefinition->GetTooltip(),
            pDefinition->IsVisible()};
}

using Items = std::vector<OwnerPtr<FakeItem>>;

// The getters of both owners; emptied members answer neutral values.
std::wstring CaptionOf(const OwnerPtr<FakeState>& opState) {
    return opState ? opState->caption : std::wstring();
}

std::wstring TextsOf(const Items& items) {
    std::wstring texts;
    for (const auto& opItem : items) {
        if (opItem) {
            texts += opItem->text;
        }
    }
    return texts;
}

Items MakeItems() {
    Items items;
    items.emplace_back(new FakeItem{L"a"});
    items.emplace_back(new FakeItem{L"b"});
    return items;
}

// The event is the last member: destroyed first, with everything else still in place.
class EventLastOwner : public IControlDefinition {
public:
    EventLastOwner()
        : m_opState(new FakeState{L"cap"}),
          m_items(MakeItems()),
          m_opChangeEvent(new ControlDefinitionChangeEvent(L"ControlDefinitionChangeEvent", this)) {
    }

    std::wstring GetId() const override { return L"owner"; }
    std::wstring GetCaption() const override { return CaptionOf(m_opState); }
    std::wstring GetTooltip() const override { return TextsOf(m_items); }
    bool IsVisible() const override { return m_opState.get() != nullptr; }
    bool IsEnabled() const override { return true; }
    ControlDefinitionType GetType() const override { return CDT_Label; }

    ControlDefinitionChangeEvent* GetChangeEvent() const { return m_opChangeEvent.get(); }

private:
    OwnerPtr<FakeState> m_opState;
    Items m_items;
    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
};

// The event comes before the members the getters read, as several kinds have it: it is created in
// the constructor body and the destructor empties the later members before it goes.
class EventFirstOwner : public IControlDefinition {
public:
    EventFirstOwner() : m_opState(new FakeState{L"cap"}), m_items(MakeItems()) {
        m_opChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
            new ControlDefinitionChangeEvent(L"ControlDefinitionChangeEvent", this));
    }

    ~EventFirstOwner() override {
        m_opState = nullptr;
        for (auto& opItem : m_items) {
            opItem = nullptr;
        }
        m_items.clear();
    }

    std::wstring GetId() const override { return L"owner"; }
    std::wstring GetCaption() const override { return CaptionOf(m_opState); }
    std::wstring GetTooltip() const override { return TextsOf(m_items); }
    bool IsVisible() const override { return m_opState.get() != nullptr; }
    bool IsEnabled() const override { return true; }
    ControlDefinitionType GetType() const override { return CDT_Label; }

    ControlDefinitionChangeEvent* GetChangeEvent() const { return m_opChangeEvent.get(); }

private:
    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
    OwnerPtr<FakeState> m_opState;
    Items m_items;
};

template <class Owner>
struct OwnerLayout;

template <>
struct OwnerLayout<EventLastOwner> {
    static Snapshot Kind5() { return {CDCT_EventDestroyed, L"cap", L"ab", true}; }
};

template <>
struct OwnerLayout<EventFirstOwner> {
    static Snapshot Kind5() { return {CDCT_EventDestroyed, L"", L"", false}; }  // emptied
};

template <class Owner>
class ChangeEventOwner : public ::testing::Test {};

using OwnerTypes = ::testing::Types<EventLastOwner, EventFirstOwner>;
TYPED_TEST_SUITE(ChangeEventOwner, OwnerTypes);

TYPED_TEST(ChangeEventOwner, HandlersMayQueryTheOwnerAtCreationAndDestruction) {
    // The journal and a view-layer handler query the definition of every record they receive.
    std::vector<Snapshot> journalSnapshots;
    std::vector<Snapshot> viewSnapshots;
    test::JournalRecorder journal;
    journal.onChange = [&journalSnapshots](IControlDefinitionChangeEventArgs& args) {
        journalSnapshots.push_back(Query(args));
    };
    test::ChangeRecorder view;
    view.onChange = [&viewSnapshots](IControlDefinitionChangeEventArgs& args) {
        viewSnapshots.push_back(Query(args));
    };

    auto owner = std::make_unique<TypeParam>();
    owner->GetChangeEvent()->Add(&view);
    owner.reset();

    const Snapshot kind4{CDCT_EventCreated, L"cap", L"ab", true};
    const Snapshot kind5 = OwnerLayout<TypeParam>::Kind5();
    EXPECT_EQ(journalSnapshots, (std::vector<Snapshot>{kind4, kind5}));
    EXPECT_EQ(viewSnapshots, (std::vector<Snapshot>{kind5}));
    EXPECT_EQ(journal.unreadable, 0);
}

}  // namespace
}  // namespace velk
