// The event template behind every event of the library: a name, a plain sender pointer and an
// ordered list of weakly held handlers. The event's owner emits it; handlers may add, delete and
// destroy handlers, emit the same event again, or destroy the event itself from a callback.
#pragma once

#include <list>
#include <stdexcept>
#include <string>

#include "interface/WeakPtr.h"

namespace velk {

template <class TSender, class TEventInterface, class THandler, class TArgs>
class Event : public TEventInterface {
public:
    Event(const std::wstring& name, TSender* pSender) : m_name(name), m_pSender(pSender) {
        PrepareProxy();
    }

    Event(const Event& other)
        : TEventInterface(other), m_name(other.m_name), m_pSender(other.m_pSender) {
        PrepareProxy();
        CopyHandlersFrom(other);
    }

    Event& operator=(const Event& other) {
        WeakReferenceable::operator=(other);
        if (&other != this) {
            m_name = other.m_name;
            if (m_pEmissions == nullptr) {
                m_wpHandlers.clear();
            } else {
                for (auto& entry : m_wpHandlers) {
                    entry = nullptr;  // a running emission stands on these entries
                }
            }
            CopyHandlersFrom(other);
        }
        m_pSender = other.m_pSender;
        return *this;
    }

    // A walk still in progress (a callback is destroying the event) must stop without touching it.
    ~Event() override {
        for (Emission* pEmission = m_pEmissions; pEmission != nullptr;
             pEmission = pEmission->pOuter) {
            pEmission->eventDestroyed = true;
        }
    }

    std::wstring GetName() const override { return m_name; }

    bool Add(THandler* pHandler) override {
        if (pHandler == nullptr || Find(pHandler) != m_wpHandlers.end()) {
            return false;
        }
        if (m_wpHandlers.size() >= m_wpHandlers.max_size()) {
            throw std::length_error("list<T> too long");
        }
        m_wpHandlers.emplace_back(pHandler);
        return true;
    }

    bool Delete(THandler* pHandler) override {
        if (pHandler == nullptr) {
            return false;
        }
        auto it = Find(pHandler);
        if (it == m_wpHandlers.end()) {
            return false;
        }
        *it = nullptr;  // blanked; an emission drops it when it passes
        return true;
    }

    TSender* GetSender() const override { return m_pSender; }

    // Calls every live handler in the order of adding. Only the outermost of nested emissions
    // unlinks blank and dead entries, so no walk ever stands on a freed entry; a callback that
    // destroys the event ends the walk without touching the event again. A handler's exception
    // passes through and leaves the event as consistent as a normal return. The emission keeps
    // its record on its own stack: it makes no call but the handlers'.
    void Emit(TArgs* pArgs) {
        if (pArgs != nullptr) {
            pArgs->SetEvent(this);
        }
        const EmissionScope emission(*this);
        for (auto it = m_wpHandlers.begin(); it != m_wpHandlers.end();) {
            THandler* pHandler = it->Get();
            if (pHandler == nullptr) {
                if (emission.IsOutermost()) {
                    it = m_wpHandlers.erase(it);
                } else {
                    ++it;
                }
                continue;
            }
            pHandler->On(pArgs);
            if (emission.EventDestroyed()) {
                return;
            }
            ++it;
        }
    }

    int GetHandlerCount() const { return static_cast<int>(m_wpHandlers.size()); }

private:
    using HandlerList = std::list<WeakPtr<THandler>>;

    // An emission in progress; the innermost is the event's, each links the one it is nested in.
    struct Emission {
        Emission* pOuter;
        bool eventDestroyed;  // set by the event's destructor
    };

    // Enters an emission's record for the length of the walk, an exception's way out included.
    class EmissionScope {
    public:
        explicit EmissionScope(Event& event) : m_event(event), m_record{event.m_pEmissions, false} {
            m_event.m_pEmissions = &m_record;
        }
        EmissionScope(const EmissionScope&) = delete;
        EmissionScope& operator=(const EmissionScope&) = delete;
        ~EmissionScope() {
            if (!m_record.eventDestroyed) {
                m_event.m_pEmissions = m_record.pOuter;
            }
        }

        bool IsOutermost() const { return m_record.pOuter == nullptr; }
        bool EventDestroyed() const { return m_record.eventDestroyed; }

    private:
        Event& m_event;
        Emission m_record;
    };

    // The arguments' link to the event needs the event's proxy: made here, so that no emission
    // allocates.
    void PrepareProxy() const { const WeakPtr<const WeakReferenceable> link(this); }

    typename HandlerList::iterator Find(THandler* pHandler) {
        for (auto it = m_wpHandlers.begin(); it != m_wpHandlers.end(); ++it) {
            if (it->Get() == pHandler) {
                return it;
            }
        }
        return m_wpHandlers.end();
    }

    void CopyHandlersFrom(const Event& other) {
        for (const auto& entry : other.m_wpHandlers) {
            m_wpHandlers.emplace_back(entry.Get());
        }
    }

    std::wstring m_name;
    TSender* m_pSender;
    HandlerList m_wpHandlers;
    Emission* m_pEmissions = nullptr;  // the innermost emission in progress, on its stack
};

}  // namespace velk
