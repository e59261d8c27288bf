/*
 * Drives change arguments through the journal: a pointer to them is wrapped in an Any, placed in a
 * record from IJournalDefinitionData::Create and moved to the manager that IJournalManager::Get
 * answers. The default manager copies the argument fields into a JournalRecord on receipt and
 * tells the listener, and tests read the outcome through JournalProvider. Listener, records,
 * creation switch and installed manager are static state shared by the tests, so a test that
 * depends on one sets it before handing anything over.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "VelkJournalInterface/IJournalDefinitionData.h"
#include "VelkJournalInterface/IJournalManager.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/Any.h"
#include "interface/AnyCast.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionChangeEventArgs.h"

namespace velk {
namespace {

// The journal keeps the definition's address only: the definition may be half destroyed when it
// announces its own destruction, so any call into it fails the test.
class UntouchableDefinition : public IControlDefinition {
public:
    std::wstring GetId() const override { return Touched(std::wstring()); }
    std::wstring GetCaption() const override { return Touched(std::wstring()); }
    std::wstring GetTooltip() const override { return Touched(std::wstring()); }
    bool IsVisible() const override { return Touched(true); }
    bool IsEnabled() const override { return Touched(true); }
    ControlDefinitionType GetType() const override { return Touched(CDT_Unknown); }

private:
    // ADD_FAILURE marks the test as failed but does not stop it, so a value must still be returned
    // to the caller. The parameter type is deduced, which lets strings, flags and the enum share
    // this one function.
    template <class V>
    static V Touched(V value) {
        ADD_FAILURE() << "the journal called into the definition";
        return value;
    }
};

// Change arguments whose fields a test sets directly. The defaults describe a change without event
// or definition, at index -1, and a record made from untouched arguments is expected to show them.
class HandMadeChangeArgs : public IControlDefinitionChangeEventArgs {
public:
    const IEvent* GetEvent() const override { return pEvent; }
    ControlDefinitionChangeType GetType() const override { return type; }
    IControlDefinition* GetDefinition() const override { return pDefinition; }
    int GetIndex() const override { return index; }
    std::wstring GetControlId() const override { return controlId; }
    // Returns a reference to the member, so the result is valid only while this object lives.
    const std::wstring& GetItemText() const override { return itemText; }
    bool IsChangeByUser() const override { return false; }

    const IEvent* pEvent = nullptr;
    ControlDefinitionChangeType type = CDCT_StateChanged;
    IControlDefinition* pDefinition = nullptr;
    int index = -1;
    std::wstring controlId;
    std::wstring itemText;
};

// The cast decides the type stored in the Any: the journal looks for the interface pointer, and a
// HandMadeChangeArgs* would count as data without arguments. The Any holds just the address, so
// the arguments must outlive its use.
Any HoldingArgs(HandMadeChangeArgs* pArgs) {
    return Any(static_cast<IControlDefinitionChangeEventArgs*>(pArgs));
}

// What the change event does with one emission: a record made by Create, given an Any that holds
// the address of the change arguments, handed with its ownership to the manager.
void HandToJournal(const Any& data) {
    OwnerPtr<IJournalDefinitionData> record = IJournalDefinitionData::Create();
    // A fatal assertion leaves only this helper, not the calling test, and needs the void return
    // type.
    ASSERT_TRUE(record);
    record->SetData(data);
    // The move empties the local pointer; from here on the manager decides how long the record
    // lives.
    IJournalManager::Get()->RecordDefinitionData(std::move(record));
}

// One set of arguments has every field filled and the other only its type, so both copied values
// and defaults are checked.
TEST(JournalStandInTest, DefaultManagerKeepsTheChangeArgsFieldsAsItReceivesThem) {
    UntouchableDefinition definition;
    IEvent event;
    HandMadeChangeArgs withAll;
    withAll.pEvent = &event;
    withAll.type = CDCT_ChildInserted;
    withAll.pDefinition = &definition;
    withAll.index = 3;
    withAll.controlId = L"项目";
    withAll.itemText = L"文本";
    HandMadeChangeArgs created;
    created.type = CDCT_EventCreated;

    std::vector<int> heardKinds;
    // The listener refers to a local vector, so it must not run after this test has returned.
    JournalProvider::SetListener(
        [&heardKinds](const JournalRecord& record) { heardKinds.push_back(record.kind); });
    for (HandMadeChangeArgs* pArgs : {&withAll, &created}) {
        HandToJournal(HoldingArgs(pArgs));
    }
    withAll.controlId = L"changed later";  // the record was read on receipt

    // A local vector, unaffected by the ClearRecords call at the end.
    const std::vector<JournalRecord> records = JournalProvider::GetRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].hasArgs);
    EXPECT_EQ(records[0].kind, CDCT_ChildInserted);
    EXPECT_EQ(records[0].pDefinition, &definition);
    EXPECT_EQ(records[0].pEvent, &event);
    EXPECT_EQ(records[0].index, 3);
    EXPECT_EQ(records[0].controlId, L"项目");
    EXPECT_EQ(records[0].itemText, L"文本");
    EXPECT_TRUE(records[1].hasArgs);
    EXPECT_EQ(records[1].kind, CDCT_EventCreated);
    EXPECT_EQ(records[1].pDefinition, nullptr);
    EXPECT_EQ(records[1].index, -1);
    // The listener ran once per record, in the order of arrival.
    EXPECT_EQ(heardKinds, (std::vector<int>{CDCT_ChildInserted, CDCT_EventCreated}));

    JournalProvider::ClearRecords();
    EXPECT_TRUE(JournalProvider::GetRecords().empty());
}

// Covers re-entry: the listener empties the record list and hands over another record while it is
// still reading its own. The reference it was given must therefore not point into the list being
// cleared.
TEST(JournalStandInTest, AListenerThatChangesTheRecordsStillReadsItsRecord) {
    HandMadeChangeArgs outer;
    outer.controlId = L"外层定义的标识";
    HandMadeChangeArgs inner;
    inner.controlId = L"内层定义的标识";
    std::vector<std::wstring> heard;
    JournalProvider::SetListener([&](const JournalRecord& record) {
        // Tells the outer call from the nested one. The inner identifier differs, so the nested
        // call skips this branch and the recursion ends after one level.
        if (record.controlId == outer.controlId) {
            JournalProvider::ClearRecords();
            HandToJournal(HoldingArgs(&inner));
        }
        // The nested call gets here first, hence inner before outer in the expected list. The
        // outer record was cleared before the inner one arrived, so a single record is left.
        heard.push_back(record.controlId);
    });
    HandToJournal(HoldingArgs(&outer));
    EXPECT_EQ(heard, (std::vector<std::wstring>{inner.controlId, outer.controlId}));
    const std::vector<JournalRecord> records = JournalProvider::GetRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].controlId, inner.controlId);
}

// Input without usable arguments is still counted: it yields a record with hasArgs false and is
// not dropped.
TEST(JournalStandInTest, DataWithoutChangeArgsIsKeptAsARecordWithoutThem) {
    HandMadeChangeArgs args;
    HandMadeChangeArgs* pConcrete = &args;  // not the interface pointer the journal reads
    // In order: nothing held, an unrelated type, a pointer of the concrete class, and the right
    // pointer type holding null. The third fails because an Any is matched by exact type, without
    // conversion to a base class.
    const Any withoutArgs[] = {
        Any(),
        Any(5),
        Any(pConcrete),
        Any(static_cast<IControlDefinitionChangeEventArgs*>(nullptr)),
    };
    for (const Any& data : withoutArgs) {
        HandToJournal(data);
    }
    // Even an empty owner pointer adds a record, which is the extra one in the expected count: 4 +
    // 1 = 5.
    IJournalManager::Get()->RecordDefinitionData(OwnerPtr<IJournalDefinitionData>());

    const std::vector<JournalRecord> records = JournalProvider::GetRecords();
    ASSERT_EQ(records.size(), std::size(withoutArgs) + 1);
    for (const JournalRecord& record : records) {
        EXPECT_FALSE(record.hasArgs);
    }
}

TEST(JournalStandInTest, RecordKeepsTheDataItIsGiven) {
    HandMadeChangeArgs args;
    OwnerPtr<IJournalDefinitionData> record = IJournalDefinitionData::Create();
    ASSERT_TRUE(record);
    EXPECT_TRUE(IsEmptyAny(record->GetData()));
    record->SetData(HoldingArgs(&args));
    // AnyCast answers the address of the held value, or null when the type differs. The held value
    // is itself a pointer, hence the two levels.
    const auto* ppHeld = AnyCast<IControlDefinitionChangeEventArgs*>(record->GetData());
    ASSERT_NE(ppHeld, nullptr);
    EXPECT_EQ(*ppHeld, &args);
}

TEST(JournalStandInTest, CreateDeclinesWhileSetToFail) {
    // Taken as a baseline because the count runs on: failed attempts are included and Reset does
    // not zero it. Two refusals, one success and one success after Reset make callsBefore + 4.
    const int callsBefore = JournalProvider::GetCreateCallCount();
    JournalProvider::SetCreateFails(true);
    EXPECT_FALSE(IJournalDefinitionData::Create());
    EXPECT_FALSE(IJournalDefinitionData::Create());
    JournalProvider::SetCreateFails(false);
    EXPECT_TRUE(IJournalDefinitionData::Create());
    JournalProvider::SetCreateFails(true);
    JournalProvider::Reset();
    EXPECT_TRUE(IJournalDefinitionData::Create());
    EXPECT_EQ(JournalProvider::GetCreateCallCount(), callsBefore + 4);
}

// Takes ownership of what it receives and stores it unread, so a test can look at the data exactly
// as it was handed over.
class KeepingJournal : public IJournalManager {
public:
    void RecordDefinitionData(OwnerPtr<IJournalDefinitionData> data) override {
        received.push_back(std::move(data));
    }
    std::vector<OwnerPtr<IJournalDefinitionData>> received;
};

TEST(JournalStandInTest, AnInstalledManagerReceivesTheRecordsInsteadOfTheDefault) {
    KeepingJournal journal;
    JournalProvider::Install(&journal);
    HandMadeChangeArgs args;
    HandToJournal(HoldingArgs(&args));
    ASSERT_EQ(journal.received.size(), 1u);
    ASSERT_TRUE(journal.received[0]);
    // The Any arrives with its type intact, so the interface pointer can still be cast out of it.
    EXPECT_NE(AnyCast<IControlDefinitionChangeEventArgs*>(journal.received[0]->GetData()), nullptr);
    EXPECT_TRUE(JournalProvider::GetRecords().empty());
    // The installed manager is a local object, so it has to be uninstalled before it goes out of
    // scope.
    JournalProvider::Reset();
}

}  // namespace
}  // namespace velk
