// The marker type of an empty Any: its policy holds nothing and copies nothing. A plain tag,
// never owned by anything.
#pragma once

namespace velk {
namespace anyimpl {

struct empty_any {};

}  // namespace anyimpl
}  // namespace velk
