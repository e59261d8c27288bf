/*
 * Keeps one static flag: construction stores byUser, destruction stores false, and the static
 * query reads it without needing an object.
 */
#include "Event/LineEditTextChangeFlag.h"

namespace velk {

bool LineEditTextChangeFlag::m_textChangeByUser = false;

LineEditTextChangeFlag::LineEditTextChangeFlag(bool byUser) {
    m_textChangeByUser = byUser;
}

LineEditTextChangeFlag::~LineEditTextChangeFlag() {
    m_textChangeByUser = false;
}

bool LineEditTextChangeFlag::IsTextChangeByUser() {
    return m_textChangeByUser;
}

}  // namespace velk
