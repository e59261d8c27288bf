// The kinds of model object that IObject::ObjectKind answers and IObject::QueryObject is asked
// for. A plain value type.
#pragma once

namespace velk {

enum class ModelObjectKind : int {
    Unknown = 0,
    Event = 1,
    EventArgs = 2,
    EventHandler = 3,
};

}  // namespace velk
