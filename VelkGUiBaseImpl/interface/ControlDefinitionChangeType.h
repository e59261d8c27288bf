// The kinds of change a change event announces, carried by every change record.
// Only the values are fixed; the records themselves live only during their emission.
#pragma once

namespace velk {

enum ControlDefinitionChangeType : int {
    CDCT_ChildAdded = 0,
    CDCT_ChildInserted = 1,
    CDCT_ChildDeleted = 2,
    CDCT_AllChildrenDeleted = 3,
    CDCT_EventCreated = 4,
    CDCT_EventDestroyed = 5,
    CDCT_StateChanged = 6,
};

}  // namespace velk
