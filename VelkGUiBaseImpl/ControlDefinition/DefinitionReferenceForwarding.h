// What every definition reference does on each call: forward to its weakly held target while the
// target lives, else warn with the kind's dead-target text and answer the kind's neutral result.
// Free function templates, so a reference keeps its one field and its interface as its only base.
#pragma once

#include <type_traits>
#include <utility>

#include "CallSite.h"
#include "DebugWarn.h"
#include "interface/Any.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

namespace reference_forwarding {

// Keeps the neutral argument out of deduction: the result type is the forwarded call's.
template <class T>
struct NonDeduced {
    using type = T;
};

// What a reference without a target does with an argument meant for the target. By-value
// parameters may outlive the call (the caller destroys them), so an owned object is destroyed
// here, before the reference returns.
template <class T, class D, int N>
void Drop(OwnerPtr<T, D, N>& owned) noexcept {
    owned = nullptr;
}

inline void Drop(Any& value) {
    value.Reset();
}

// The liveness test is made afresh on every call. `call(target)` answers the target's result;
// `dropped` are the call's OwnerPtr and Any arguments, given up when there is no target.
// Reached through VELK_FORWARD_OR_WARN, which makes the call site at the calling statement.
template <class Target, class Call, class... Dropped,
          class R = std::invoke_result_t<Call&, Target&>,
          class = std::enable_if_t<!std::is_void_v<R>>>
R ForwardOrWarn(const CallSite& site, const WeakPtr<Target>& target, const wchar_t* deadMessage,
                typename NonDeduced<R>::type neutral, Call&& call, Dropped&... dropped) {
    Target* pTarget = target.Get();
    if (pTarget != nullptr) {
        return call(*pTarget);
    }
    ReportDebugWarn(site, deadMessage);
    (Drop(dropped), ...);
    return neutral;
}

// The same for operations that answer nothing.
template <class Target, class Call, class... Dropped,
          class = std::enable_if_t<std::is_void_v<std::invoke_result_t<Call&, Target&>>>>
void ForwardOrWarn(const CallSite& site, const WeakPtr<Target>& target, const wchar_t* deadMessage,
                   Call&& call, Dropped&... dropped) {
    Target* pTarget = target.Get();
    if (pTarget != nullptr) {
        call(*pTarget);
        return;
    }
    ReportDebugWarn(site, deadMessage);
    (Drop(dropped), ...);
}

}  // namespace reference_forwarding

// Forwards while the target lives, else answers `neutral` without a warning (the change event,
// the target itself).
template <class Target, class Call, class R = std::invoke_result_t<Call&, Target&>>
R ForwardIfLive(const WeakPtr<Target>& target,
                typename reference_forwarding::NonDeduced<R>::type neutral, Call&& call) {
    Target* pTarget = target.Get();
    if (pTarget != nullptr) {
        return call(*pTarget);
    }
    return neutral;
}

}  // namespace velk

// VELK_FORWARD_OR_WARN(link, "velk::Class::Operation", L"dead text", [neutral,] call, dropped...);
// The warning carries the file and line of the operation that reports it, not of this header.
#define VELK_FORWARD_OR_WARN(link, function, ...) \
    ::velk::reference_forwarding::ForwardOrWarn(VELK_CALL_SITE(function), link, __VA_ARGS__)
