// The change event each definition of the nine announcing kinds owns: it carries the journal
// handler from its construction and announces its own creation (kind 4) and destruction (kind 5).
// The sender is the owning definition; the event never owns it.
#pragma once

#include <string>

#include "Event/ControlDefinitionChangeEventArgs.h"
#include "Event/Event.h"
#include "VelkGUiBaseImplExport.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEventHandler.h"
#include "interface/WeakPtr.h"

namespace velk {

extern template class VELK_GUIBASE_IMPL_API
    Event<IControlDefinition, IControlDefinitionChangeEvent, IControlDefinitionChangeEventHandler,
          ControlDefinitionChangeEventArgs>;

// Rule for owners. Kind 5 is emitted from this destructor, while the owner is being destroyed and
// its weak links still read it as alive, so kind-5 handlers may query the owner:
//  - If the owner declares this event before members its getters read (members destroyed first),
//    its destructor empties those members explicitly, in member order (owning pointers set to
//    null, vectors cleared element by element from the first), and its getters answer neutral
//    values (empty, false, 0, null) for emptied members.
//  - If the owner declares this event before members it needs at construction, it creates the
//    event in its constructor body, so the kind-4 handlers meet a fully built owner.
class VELK_GUIBASE_IMPL_API ControlDefinitionChangeEvent
    : public Event<IControlDefinition, IControlDefinitionChangeEvent,
                   IControlDefinitionChangeEventHandler, ControlDefinitionChangeEventArgs> {
public:
    using Base = Event<IControlDefinition, IControlDefinitionChangeEvent,
                       IControlDefinitionChangeEventHandler, ControlDefinitionChangeEventArgs>;

    ControlDefinitionChangeEvent(const std::wstring& name, IControlDefinition* pSender);
    ControlDefinitionChangeEvent(const ControlDefinitionChangeEvent& other);
    ControlDefinitionChangeEvent& operator=(const ControlDefinitionChangeEvent& other);
    ~ControlDefinitionChangeEvent() override;

    // The sender while it lives, null once it is gone: a copy may outlive the definition whose
    // event it copied, and must then neither hand out nor announce a destroyed sender.
    IControlDefinition* GetSender() const override;

private:
    // Taken with the sender, so the event can tell whether the plain sender pointer still holds.
    WeakPtr<IControlDefinition> m_wpSender;
};

}  // namespace velk
