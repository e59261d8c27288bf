// What the default journal manager keeps of one change record, read at the moment it receives
// it: the change arguments it points at live only during the emission.
#pragma once

#include <string>

namespace velk {

class IControlDefinition;
class IEvent;

struct JournalRecord {
    bool hasArgs = false;  // false: the record's data held no change arguments
    int kind = -1;
    const IControlDefinition* pDefinition = nullptr;  // an address only: never called
    const IEvent* pEvent = nullptr;
    int index = 0;
    std::wstring controlId;
    std::wstring itemText;
};

}  // namespace velk
