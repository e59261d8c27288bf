// What a handler reads from a definition at the two moments it is only half there: while its
// change event announces its creation (kind 4, heard on the journal, the only handler then) and
// its destruction (kind 5, heard on the change event).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "VelkJournalInterface/JournalProvider.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/ChangeRecorder.h"

namespace velk::test {

// A change of `kind` concerning `pDefinition` and setting nothing else (kinds 4 and 5).
inline Change KindOf(int kind, const IControlDefinition* pDefinition) {
    Change change = Kind(kind);
    change.pDefinition = pDefinition;
    return change;
}

// `definition` owns a change event of that name with itself as sender, and the journal holds
// the one kind-4 record of its creation.
template <class Definition>
void ExpectAnnouncedCreation(const Definition& definition, const std::wstring& eventName) {
    IControlDefinitionChangeEvent* pEvent = definition.GetControlDefinitionChangeEvent();
    ASSERT_NE(pEvent, nullptr);
    EXPECT_EQ(pEvent->GetName(), eventName);
    EXPECT_EQ(pEvent->GetSender(), &definition);
    EXPECT_EQ(JournalChanges(), std::vector<Change>{KindOf(4, &definition)});
}

// Makes a definition with `make` and hands `read` the definition being built on its kind-4
// record. Expects exactly one such record and one read; answers the definition.
template <class Definition, class Make, class Read>
OwnerPtr<Definition> ReadAtCreation(Make make, Read read) {
    int reads = 0;
    const IControlDefinition* pSeen = nullptr;
    JournalProvider::ClearRecords();
    JournalProvider::SetListener([&](const JournalRecord& record) {
        ASSERT_EQ(record.kind, CDCT_EventCreated);
        pSeen = record.pDefinition;
        auto* pDefinition =
            dynamic_cast<Definition*>(const_cast<IControlDefinition*>(record.pDefinition));
        ASSERT_NE(pDefinition, nullptr);
        read(*pDefinition);
        ++reads;
    });
    OwnerPtr<Definition> definition = make();
    JournalProvider::SetListener(nullptr);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(pSeen, definition.get());
    EXPECT_EQ(JournalChanges(), std::vector<Change>{KindOf(4, definition.get())});
    return definition;
}

// Destroys `definition` and hands `read` the definition being destroyed on its kind-5 record,
// while weak links still read it as alive. Expects that one record, on the journal and on the
// change event, and one read; afterwards the weak links read null.
template <class Definition, class Read>
void ReadAtDestruction(OwnerPtr<Definition>& definition, Read read) {
    ChangeRecorder lastWords(definition->GetControlDefinitionChangeEvent());
    const IControlDefinition* pDefinition = definition.get();
    const WeakPtr<Definition> link(definition.get());
    int reads = 0;
    lastWords.onChange = [&](IControlDefinitionChangeEventArgs& args) {
        ASSERT_EQ(args.GetType(), CDCT_EventDestroyed);
        EXPECT_EQ(link.Get(), pDefinition);
        auto* pDying = dynamic_cast<Definition*>(args.GetDefinition());
        ASSERT_NE(pDying, nullptr);
        read(*pDying);
        ++reads;
    };
    JournalProvider::ClearRecords();

    definition = nullptr;

    EXPECT_EQ(reads, 1);
    EXPECT_EQ(lastWords.changes, std::vector<Change>{KindOf(5, pDefinition)});
    EXPECT_EQ(JournalChanges(), std::vector<Change>{KindOf(5, pDefinition)});
    EXPECT_EQ(link.Get(), nullptr);
}

}  // namespace velk::test
