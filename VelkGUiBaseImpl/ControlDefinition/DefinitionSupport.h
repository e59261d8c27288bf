// What every definition kind does the same way around its emissions, its control handler and its
// children.
// Free function templates over the members they work on, so that no kind's member order, names
// or virtual slots change; what differs per kind (texts, identifiers, which setter emits on an
// unchanged value) stays in the kind's own code.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "Event/ControlDefinitionChangeEventArgs.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

namespace definition_support {

// The scopes of one kind in force, innermost first, linked through the call frames that run
// them. Every call comes on the UI thread and the scopes nest, so nothing is allocated and
// nothing needs destroying at unload.
template <class Scope>
class ScopeStack {
public:
    ScopeStack(const ScopeStack&) = delete;
    ScopeStack& operator=(const ScopeStack&) = delete;

protected:
    ScopeStack() : m_pOuter(s_pInnermost) { s_pInnermost = static_cast<Scope*>(this); }
    ~ScopeStack() { s_pInnermost = m_pOuter; }

    template <class Visit>
    static void ForEach(Visit&& visit) {
        for (Scope* pScope = s_pInnermost; pScope != nullptr; pScope = pScope->m_pOuter) {
            visit(*pScope);
        }
    }

private:
    Scope* m_pOuter;
    static inline Scope* s_pInnermost = nullptr;
};

// Marks a definition from the first statement of its destructor to the last: it takes no control
// handler then, since none could outlive it soundly. The address is compared only while its
// destructor runs, so it cannot be another object's.
class Teardown : private ScopeStack<Teardown> {
public:
    explicit Teardown(const WeakReferenceable& owner) : m_pOwner(&owner) {}

    static bool IsRunning(const WeakReferenceable& owner) {
        bool running = false;
        ForEach([&owner, &running](const Teardown& scope) {
            running = running || scope.m_pOwner == &owner;
        });
        return running;
    }

private:
    friend class ScopeStack<Teardown>;
    const WeakReferenceable* m_pOwner;
};

// A SetControlHandler still asking the handler it installed into `held`. A later installation
// into the same member destroys that handler and supersedes the question. Should the definition
// be destroyed meanwhile and another be made at its address, the asking call stops on its weak
// link anyway.
class PendingQuestion : private ScopeStack<PendingQuestion> {
public:
    explicit PendingQuestion(const void* pHeld) : m_pHeld(pHeld) {}

    bool IsSuperseded() const { return m_isSuperseded; }

    static void Supersede(const void* pHeld) {
        ForEach([pHeld](PendingQuestion& question) {
            if (question.m_pHeld == pHeld) {
                question.m_isSuperseded = true;
            }
        });
    }

private:
    friend class ScopeStack<PendingQuestion>;
    const void* m_pHeld;
    bool m_isSuperseded = false;
};

// Refuses a control handler handed to a definition whose destructor runs: destroys it at once
// and answers true (the caller then answers false), so it is never asked and nothing leaks.
template <class Handler>
bool RefusedDuringTeardown(const WeakReferenceable& owner, OwnerPtr<Handler>& handler) {
    if (!Teardown::IsRunning(owner)) {
        return false;
    }
    handler = nullptr;
    return true;
}

// Emits `args` on `event` and answers whether `owner` outlived the emission: any handler may
// destroy the definition, after which the caller must not touch a member. An empty event (being
// built or destroyed) emits nothing.
template <class Owner, class EventPtr, class Args>
bool EmitAndSurvive(const Owner& owner, const EventPtr& event, Args& args) {
    if (!event) {
        return true;
    }
    const WeakPtr<const WeakReferenceable> alive(&owner);
    event->Emit(&args);
    return alive.Get() != nullptr;
}

// Emits change kind 6 with no field set.
template <class Owner, class EventPtr>
bool EmitStateChanged(const Owner& owner, const EventPtr& event) {
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    return EmitAndSurvive(owner, event, args);
}

// Destroys owned children first to last (a vector's own destructor promises no order). The list is
// empty before the first one goes, so whatever a child's destructor asks of its owner never meets
// a child being destroyed.
template <class Child>
void DestroyFirstToLast(std::vector<OwnerPtr<Child>>& children) {
    std::vector<OwnerPtr<Child>> doomed;
    doomed.swap(children);
    for (OwnerPtr<Child>& child : doomed) {
        child = nullptr;
    }
}

// A control's visible or enabled answer: the control handler's view when one is held, else the
// state holder's flag. `key` is what a group's handler is asked about (the child's identifier).
template <class HandlerPtr, class StatePtr, class... Key>
bool AnswerVisible(const HandlerPtr& handler, const StatePtr& state, const Key&... key) {
    if (handler) {
        return handler->IsVisible(key...);
    }
    return state ? state->IsVisible() : false;
}

template <class HandlerPtr, class StatePtr, class... Key>
bool AnswerEnabled(const HandlerPtr& handler, const StatePtr& state, const Key&... key) {
    if (handler) {
        return handler->IsEnabled(key...);
    }
    return state ? state->IsEnabled() : false;
}

// What a control answered before a new handler was installed.
struct FormerAnswers {
    bool visible;
    bool enabled;
};

// Whether a new handler's view of a control differs from the former answers: visibility first,
// enablement only when visibility is equal and the kind's handler has a say in it (kAsksEnabled).
// `asking` answers whether the handler may still be asked: its answer may destroy the definition
// or have another handler installed, and then nothing more is asked.
template <bool kAsksEnabled, class Handler, class Asking, class... Key>
bool NewHandlerDiffers(Handler& handler, const FormerAnswers& former, const Asking& asking,
                       const Key&... key) {
    if (handler.IsVisible(key...) != former.visible) {
        return true;
    }
    if constexpr (kAsksEnabled) {
        if (asking()) {
            return handler.IsEnabled(key...) != former.enabled;
        }
    }
    return false;
}

// A single control's SetControlHandler after the kind has refused an empty handler: notes the
// former answers, takes ownership of the new handler (the old one is destroyed at this point),
// compares the new handler's view and announces at most one change kind 6. Answers true, or false
// for a definition being destroyed (the handler is destroyed unasked). A definition destroyed
// meanwhile (by the old handler's destructor, a question to the new one, or the announcement) is
// not touched again; once a later call has installed another handler, destroying the one being
// asked, that call has made its own comparison and this one asks nothing more.
template <bool kAsksEnabled, class Owner, class Handler, class EventPtr>
bool InstallControlHandler(Owner& owner, OwnerPtr<Handler>& held, OwnerPtr<Handler> handler,
                           const EventPtr& changeEvent) {
    if (RefusedDuringTeardown(owner, handler)) {
        return false;
    }
    const WeakPtr<const WeakReferenceable> alive(&owner);
    FormerAnswers former{owner.IsVisible(), false};
    if constexpr (kAsksEnabled) {
        if (alive.Get() == nullptr) {
            return true;
        }
        former.enabled = owner.IsEnabled();
    }
    if (alive.Get() == nullptr) {
        return true;
    }
    // Any question still put to the handler held so far ends here.
    PendingQuestion::Supersede(&held);
    const PendingQuestion question(&held);
    // The new handler is held before the old one goes: the old one's destructor may destroy the
    // definition, and with it the new handler, but never the member being written.
    OwnerPtr<Handler> old = std::move(held);
    held = std::move(handler);
    old = nullptr;
    const auto asking = [&alive, &question] {
        return alive.Get() != nullptr && !question.IsSuperseded();
    };
    if (!asking() || !held) {
        return true;
    }
    if (NewHandlerDiffers<kAsksEnabled>(*held, former, asking) && asking()) {
        EmitStateChanged(owner, changeEvent);
    }
    return true;
}

// A group's SetControlHandler after the group has refused an empty handler. For each child in
// display order: its former answers (through the handler it held so far, else its state holder),
// then the new handler's pointer handed to it, then, while no child differed, the new handler
// asked about it by identifier. The group owns the new handler as soon as every child points at
// it; the old one stays alive until the call returns, so it is destroyed after the announcement
// and no child ever points at a destroyed handler. `announce` emits the group's state change.
// Answers true, or false for a group being destroyed (the handler is destroyed unasked).
//
// Every answer is an outside call: it may destroy the group, delete or add children, install
// another handler or throw. The children present at the start are followed by weak links; a
// child deleted meanwhile is skipped. If an answer throws once a child points at the new
// handler, the group adopts it (every child pointing at it) before the exception goes on.
template <class Owner, class Children, class Handler, class Announce>
bool InstallGroupControlHandler(Owner& owner, Children& children, OwnerPtr<Handler>& held,
                                OwnerPtr<Handler> handler, Announce&& announce) {
    using Child = std::remove_pointer_t<decltype(children.front().get())>;
    if (RefusedDuringTeardown(owner, handler)) {
        return false;
    }
    const WeakPtr<const WeakReferenceable> alive(&owner);
    Handler* pHandler = handler.get();
    // Every child pointed at the new handler, which the group then owns; answers the old one, for
    // the caller to keep until no emission can reach it any more.
    const auto adopt = [&children, &held, &handler, pHandler] {
        for (auto& child : children) {
            if (child) {
                child->SetControlHandler(pHandler);
            }
        }
        OwnerPtr<Handler> old = std::move(held);
        held = std::move(handler);
        return old;
    };
    std::vector<WeakPtr<Child>> links;
    links.reserve(children.size());
    for (auto& child : children) {
        links.emplace_back(child.get());
    }
    bool differs = false;
    bool handedOver = false;
    try {
        for (const auto& link : links) {
            FormerAnswers former{false, false};
            Child* pChild = link.Get();
            if (pChild == nullptr) {
                continue;
            }
            former.visible = pChild->IsVisible();
            if (alive.Get() == nullptr) {
                return true;
            }
            if ((pChild = link.Get()) == nullptr) {
                continue;
            }
            former.enabled = pChild->IsEnabled();
            if (alive.Get() == nullptr) {
                return true;
            }
            if ((pChild = link.Get()) == nullptr) {
                continue;
            }
            pChild->SetControlHandler(pHandler);
            handedOver = true;
            if (!differs) {
                const auto id = pChild->GetId();
                differs = NewHandlerDiffers<true>(
                    *pHandler, former, [&alive] { return alive.Get() != nullptr; }, id);
                if (alive.Get() == nullptr) {
                    return true;
                }
            }
        }
    } catch (...) {
        if (handedOver && alive.Get() != nullptr) {
            adopt();
        }
        throw;
    }
    // An answer may have installed another handler or added children meanwhile: every child now
    // points at the one the group owns.
    const OwnerPtr<Handler> old = adopt();
    if (differs) {
        announce();
    }
    return true;
}

// Destroys a group's control handler at its point in the group's destruction. The children,
// destroyed later, stop pointing at it first: whatever its destructor asks of the group or of a
// child is answered from the children's own flags, never by the handler being destroyed.
template <class Children, class Handler>
void DestroyGroupControlHandler(Children& children, OwnerPtr<Handler>& held) {
    for (auto& child : children) {
        if (child) {
            child->DropControlHandler();
        }
    }
    held = nullptr;
}

}  // namespace definition_support

}  // namespace velk
