// Rows of the reference suite that several kinds share word for word: the operations every
// definition interface has, and the owned handler an orphan must drop. A kind's traits put its
// own rows after these.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ControlDefinition/DefinitionReferenceSuite.h"
#include "VelkDevService/StringUtil.h"
#include "support/FakeVisibilityHandler.h"

namespace velk::test {

// A kind without events or notified handlers of its own: nothing to observe.
struct NoObserver {
    explicit NoObserver(Road&) {}
};

// GetId, GetCaption, GetTooltip, IsVisible and IsEnabled on an orphan.
template <class Interface>
std::vector<OrphanedCall<Interface>> CommonOrphanedCalls() {
    using R = Rows<Interface>;
    return {
        R::Answers("GetId", std::wstring(), [](Interface& r) { return r.GetId(); }),
        R::Answers("GetCaption", std::wstring(), [](Interface& r) { return r.GetCaption(); }),
        R::Answers("GetTooltip", std::wstring(), [](Interface& r) { return r.GetTooltip(); }),
        R::Answers("IsVisible", false, [](Interface& r) { return r.IsVisible(); }),
        R::Answers("IsEnabled", false, [](Interface& r) { return r.IsEnabled(); }),
    };
}

// The same operations, bound.
template <class Interface, class Definition>
std::vector<BoundCall<Interface, Definition>> CommonBoundCallsButType() {
    const auto yes = [](bool value) { return std::string(value ? "true" : "false"); };
    return {
        {"GetId", [](Interface& via, Definition&) { return StringUtil::ToString(via.GetId()); }},
        {"GetCaption",
         [](Interface& via, Definition&) { return StringUtil::ToString(via.GetCaption()); }},
        {"GetTooltip",
         [](Interface& via, Definition&) { return StringUtil::ToString(via.GetTooltip()); }},
        {"IsVisible", [=](Interface& via, Definition&) { return yes(via.IsVisible()); }},
        {"IsEnabled", [=](Interface& via, Definition&) { return yes(via.IsEnabled()); }},
    };
}

// The same operations and GetType, bound.
template <class Interface, class Definition>
std::vector<BoundCall<Interface, Definition>> CommonBoundCalls() {
    std::vector<BoundCall<Interface, Definition>> calls =
        CommonBoundCallsButType<Interface, Definition>();
    calls.push_back(
        {"GetType", [](Interface& via, Definition&) { return std::to_string(via.GetType()); }});
    return calls;
}

// SetControlHandler on an orphan of a kind whose handler is only asked about visibility.
template <class Interface, class Handler>
OrphanedCall<Interface> DropsVisibilityHandler() {
    return Rows<Interface>::Drops("SetControlHandler", false, [](Interface& r, bool* pDestroyed) {
        bool answer = true;
        const bool destroyed =
            (answer = r.SetControlHandler(FakeVisibilityHandler<Handler>::Make(true, pDestroyed)),
             *pDestroyed);
        return std::make_pair(answer, destroyed);
    });
}

// Appends `more` to `rows`.
template <class Row>
std::vector<Row> Concat(std::vector<Row> rows, std::vector<Row> more) {
    for (Row& row : more) {
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace velk::test
