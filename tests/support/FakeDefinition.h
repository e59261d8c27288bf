// A test-only definition that owns a change event, as the nine announcing kinds do, with the event
// as its last member: it is destroyed first, while everything else of the definition still lives.
#pragma once

#include <string>

#include "Event/ControlDefinitionChangeEvent.h"
#include "interface/IControlDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk::test {

class FakeDefinition : public IControlDefinition {
public:
    explicit FakeDefinition(std::wstring id, std::wstring eventName = L"FakeDefineChangeEvent")
        : m_id(std::move(id)), m_opChangeEvent(new ControlDefinitionChangeEvent(eventName, this)) {}

    std::wstring GetId() const override { return m_id; }
    std::wstring GetCaption() const override { return L"caption of " + m_id; }
    std::wstring GetTooltip() const override { return L""; }
    bool IsVisible() const override { return true; }
    bool IsEnabled() const override { return true; }
    ControlDefinitionType GetType() const override { return CDT_Label; }

    ControlDefinitionChangeEvent* GetChangeEvent() const { return m_opChangeEvent.get(); }

    void Announce(ControlDefinitionChangeType type) {
        ControlDefinitionChangeEventArgs args(type);
        args.SetControlId(m_id);
        m_opChangeEvent->Emit(&args);
    }

private:
    std::wstring m_id;
    OwnerPtr<ControlDefinitionChangeEvent> m_opChangeEvent;
};

}  // namespace velk::test
