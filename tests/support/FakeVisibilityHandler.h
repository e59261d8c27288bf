// A control handler for the kinds whose handler is only asked whether the control is visible
// (label, progress bar): a fixed answer, a count of questions, and hooks run when it is asked or
// destroyed, to re-enter or destroy the definition that owns it.
#pragma once

#include <functional>
#include <utility>

#include "interface/OwnerPtr.h"

namespace velk::test {

template <class Handler>
class FakeVisibilityHandler : public Handler {
public:
    explicit FakeVisibilityHandler(bool visible, bool* pDestroyed = nullptr)
        : m_visible(visible), m_pDestroyed(pDestroyed) {}
    ~FakeVisibilityHandler() override {
        if (m_pDestroyed != nullptr) {
            *m_pDestroyed = true;
        }
        if (onDestroyed) {
            onDestroyed();
        }
    }

    // The answer is read first: the hook may destroy this handler with its definition.
    bool IsVisible() override {
        ++asked;
        const bool visible = m_visible;
        if (onAsked) {
            auto action = std::move(onAsked);
            onAsked = nullptr;
            action();
        }
        return visible;
    }

    // An owning pointer to a new handler; `ppHandler`, when given, receives its address.
    static OwnerPtr<Handler> Make(bool visible, bool* pDestroyed = nullptr,
                                  FakeVisibilityHandler** ppHandler = nullptr) {
        auto* pHandler = new FakeVisibilityHandler(visible, pDestroyed);
        if (ppHandler != nullptr) {
            *ppHandler = pHandler;
        }
        return OwnerPtr<Handler>(pHandler);
    }

    int asked = 0;
    std::function<void()> onAsked;  // runs once, on the next question
    std::function<void()> onDestroyed;

private:
    bool m_visible;
    bool* m_pDestroyed;
};

}  // namespace velk::test
