// The predicate by which every list of owned items is searched for an identifier: exact and
// case-sensitive; an empty element is reported and never matches.
#pragma once

#include <string>

#include "VelkDevService/DebugMessageMgr.h"

namespace velk {

template <class OwnerPtrType>
class FindPtrBIdPredicate {
public:
    explicit FindPtrBIdPredicate(const std::wstring& id) : m_id(id) {}

    bool operator()(const OwnerPtrType& element) const {
        if (!element) {
            // A public header: it reports through the facility itself, with the library's tag.
            DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(
                __FILE__, __LINE__, "velk::FindPtrBIdPredicate::operator()", L"pItem不能为空",
                std::wstring(L"velk"), std::wstring(L"2026-12-26"));
            return false;
        }
        return element->GetId() == m_id;
    }

private:
    std::wstring m_id;
};

}  // namespace velk
