/*
 * Answers the kind and query calls for events, event arguments and event handlers. Each query
 * compares the asked kind with the same constant that its ObjectKind returns, so the two have to
 * change together. An exact match yields the object itself; another kind, Unknown included, yields
 * null.
 */
#include "VelkModelInterface/IEvent.h"
#include "VelkModelInterface/IEventArgs.h"
#include "VelkModelInterface/IEventHandler.h"
#include "VelkModelInterface/IObject.h"

namespace velk {

IObject::~IObject() = default;

IEvent::~IEvent() = default;
ModelObjectKind IEvent::ObjectKind() const {
    return ModelObjectKind::Event;
}
const IObject* IEvent::QueryObject(ModelObjectKind kind) const {
    return kind == ModelObjectKind::Event ? this : nullptr;
}

IEventArgs::~IEventArgs() = default;
ModelObjectKind IEventArgs::ObjectKind() const {
    return ModelObjectKind::EventArgs;
}
const IObject* IEventArgs::QueryObject(ModelObjectKind kind) const {
    return kind == ModelObjectKind::EventArgs ? this : nullptr;
}

IEventHandler::~IEventHandler() = default;
ModelObjectKind IEventHandler::ObjectKind() const {
    return ModelObjectKind::EventHandler;
}
const IObject* IEventHandler::QueryObject(ModelObjectKind kind) const {
    return kind == ModelObjectKind::EventHandler ? this : nullptr;
}

}  // namespace velk
