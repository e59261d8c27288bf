// A line edit's own event, fired when SetText changes the text. The line edit owns it; handlers
// are held weakly.
#pragma once

#include <string>

#include "VelkModelInterface/IEvent.h"

namespace velk {

class ILineEditDefinition;
class ILineEditEventHandler;

class VELK_INTERFACE ILineEditEvent : public IEvent {
public:
    ~ILineEditEvent() override = default;
    // "LineEditEvent".
    virtual std::wstring GetName() const = 0;
    // False for null or a handler already added.
    virtual bool Add(ILineEditEventHandler* pHandler) = 0;
    // False for null or a handler not added; the entry goes at the next emission.
    virtual bool Delete(ILineEditEventHandler* pHandler) = 0;
    // The line edit, not owned.
    virtual ILineEditDefinition* GetSender() const = 0;
};

}  // namespace velk
