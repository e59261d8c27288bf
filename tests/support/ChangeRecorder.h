// The tests' one recorder of change emissions: a change-event handler that keeps the fields of
// every record it sees (and the journal's records in the same form), and can run an action from
// inside an emission, to re-enter the definition that emits. JournalRecorder does the same in the
// place of the journal, which hears every record first.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Event/ControlDefinitionChangeEventArgs.h"
#include "VelkJournalInterface/IJournalDefinitionData.h"
#include "VelkJournalInterface/IJournalManager.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/AnyCast.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEventArgs.h"
#include "interface/IControlDefinitionChangeEventHandler.h"

namespace velk::test {

// The fields of one change record. pDefinition is an address only: never called.
struct Change {
    int kind = -1;
    const IControlDefinition* pDefinition = nullptr;
    int index = ControlDefinitionChangeEventArgs::kNoIndex;
    std::wstring controlId;
    std::wstring itemText;

    bool operator==(const Change& other) const {
        return kind == other.kind && pDefinition == other.pDefinition && index == other.index &&
               controlId == other.controlId && itemText == other.itemText;
    }
    bool operator!=(const Change& other) const { return !(*this == other); }
};

inline std::ostream& operator<<(std::ostream& out, const Change& change) {
    out << "{kind " << change.kind << ", definition " << change.pDefinition << ", index "
        << change.index << ", id of " << change.controlId.size() << " chars, text of "
        << change.itemText.size() << " chars}";
    return out;
}

// A change of kind `kind` setting only the given fields (no definition concerned).
inline Change Kind(int kind, int index = ControlDefinitionChangeEventArgs::kNoIndex,
                   std::wstring controlId = L"", std::wstring itemText = L"") {
    return {kind, nullptr, index, std::move(controlId), std::move(itemText)};
}

inline Change ChangeOf(const IControlDefinitionChangeEventArgs& args) {
    return {args.GetType(), args.GetDefinition(), args.GetIndex(), args.GetControlId(),
            args.GetItemText()};
}

inline Change ChangeOf(const JournalRecord& record) {
    return {record.kind, record.pDefinition, record.index, record.controlId, record.itemText};
}

// What the journal stand-in received since it was last cleared.
inline std::vector<Change> JournalChanges() {
    std::vector<Change> changes;
    for (const JournalRecord& record : JournalProvider::GetRecords()) {
        changes.push_back(ChangeOf(record));
    }
    return changes;
}

class ChangeRecorder : public IControlDefinitionChangeEventHandler {
public:
    ChangeRecorder() = default;
    // Starts listening at once.
    explicit ChangeRecorder(IControlDefinitionChangeEvent* pEvent) { Listen(pEvent); }

    void Listen(IControlDefinitionChangeEvent* pEvent) {
        if (pEvent != nullptr) {
            pEvent->Add(this);
        }
    }

    void On(IControlDefinitionChangeEventArgs* pArgs) override {
        if (pArgs == nullptr) {
            return;
        }
        changes.push_back(ChangeOf(*pArgs));
        if (onChange) {
            onChange(*pArgs);
        }
        if (m_once) {
            auto action = std::move(m_once);
            m_once = nullptr;
            action();
        }
    }

    // Runs on the next emission only, after it was recorded.
    void RunOnce(std::function<void()> action) { m_once = std::move(action); }

    std::vector<int> Kinds() const {
        std::vector<int> kinds;
        for (const Change& change : changes) {
            kinds.push_back(change.kind);
        }
        return kinds;
    }

    std::vector<Change> changes;
    // Runs on every emission, after it was recorded.
    std::function<void(IControlDefinitionChangeEventArgs&)> onChange;

private:
    std::function<void()> m_once;
};

// Stands in for the journal while it lives (the stand-in's default one comes back afterwards):
// keeps what every record handed to the journal carried and lets `onChange` query the
// definition, as a journal may, also while it announces its creation or destruction.
class JournalRecorder : public IJournalManager {
public:
    JournalRecorder() { JournalProvider::Install(this); }
    JournalRecorder(const JournalRecorder&) = delete;
    JournalRecorder& operator=(const JournalRecorder&) = delete;
    ~JournalRecorder() override { JournalProvider::Install(JournalProvider::GetDefault()); }

    void RecordDefinitionData(OwnerPtr<IJournalDefinitionData> data) override {
        IControlDefinitionChangeEventArgs* const* ppArgs =
            data ? AnyCast<IControlDefinitionChangeEventArgs*>(data->GetData()) : nullptr;
        if (ppArgs == nullptr || *ppArgs == nullptr) {
            ++unreadable;
            return;
        }
        changes.push_back(ChangeOf(**ppArgs));
        if (onChange) {
            onChange(**ppArgs);
        }
    }

    std::vector<Change> changes;
    int unreadable = 0;  // records that carried no change arguments
    // Runs on every record, after it was kept.
    std::function<void(IControlDefinitionChangeEventArgs&)> onChange;
};

}  // namespace velk::test
