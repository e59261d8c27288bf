// The predicate by which every list of owned items is searched for an identifier: exact and
// case-sensitive; an empty element is reported and never matches.
#pragma once

#include <string>

#include "DebugWarn.h"

namespace velk {

template <class OwnerPtrType>
class FindPtrBIdPredicate {
public:
    explicit FindPtrBIdPredicate(const std::wstring& id) : m_id(id) {}

    bool operator()(const OwnerPtrType& element) const {
        if (!element) {
            VELK_DEBUG_WARN("velk::FindPtrBIdPredicate::operator()", L"pItem不能为空");
            return false;
        }
        return element->GetId() == m_id;
    }

private:
    std::wstring m_id;
};

}  // namespace velk
