// A check-box group's own event, fired when a box's check state changes. The group owns it;
// handlers are held weakly.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"

namespace velk {

class ICheckBoxGroupDefinition;
class ICheckBoxGroupEventHandler;

class VELK_INTERFACE ICheckBoxGroupEvent : public IEvent {
public:
    ~ICheckBoxGroupEvent() override = default;
    // "CheckBoxGroupEvent".
    virtual std::wstring GetName() const = 0;
    // False for null or an already added handler, without a word.
    virtual bool Add(ICheckBoxGroupEventHandler* pHandler) = 0;
    // False for null or a handler never added, without a word.
    virtual bool Delete(ICheckBoxGroupEventHandler* pHandler) = 0;
    // The group, not owned.
    virtual ICheckBoxGroupDefinition* GetSender() const = 0;
};

}  // namespace velk
