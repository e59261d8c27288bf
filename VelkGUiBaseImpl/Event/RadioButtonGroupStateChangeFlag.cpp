#include "Event/RadioButtonGroupStateChangeFlag.h"

namespace velk {

// Constant-initialised: false from the moment the library is loaded.
bool RadioButtonGroupStateChangeFlag::m_stateChangeByUser = false;

RadioButtonGroupStateChangeFlag::RadioButtonGroupStateChangeFlag(bool byUser) {
    m_stateChangeByUser = byUser;
}

RadioButtonGroupStateChangeFlag::~RadioButtonGroupStateChangeFlag() {
    m_stateChangeByUser = false;
}

bool RadioButtonGroupStateChangeFlag::IsChangeByUser() {
    return m_stateChangeByUser;
}

}  // namespace velk
