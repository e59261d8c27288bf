// Everything of the library's own that runs at load, in one translation unit so that its order
// is the order of definition below, and its unload-time teardown the reverse: (1) the validator
// factory registers itself; (2) the control definition factory stores itself in
// IControlDefinitionFactory::m_pFactory; (3) the journal handler's holder is scheduled for
// destruction. Unload destroys the first-use singletons (registered later) before all of these.

#include "ControlDefinition/ControlDefinitionFactory.h"
#include "Event/JournalControlDefinitionChangeHandler.h"
#include "ValidatorFactory.h"

namespace velk {

namespace {
// 1. Registers itself through IValidatorFactory::Set; being defined first, it is destroyed last
//    and unregisters then.
ValidatorFactory g_validatorFactory;

// 2. The host's factory; destroyed after the journal handler, it empties the access point then.
ControlDefinitionFactory g_controlDefinitionFactory;
}  // namespace

// 3. Empty until the first change event asks for the journal handler; destroyed at unload after
//    the first-use singletons, whose definitions still report their destruction to the journal.
OwnerPtr<JournalControlDefinitionChangeHandler> JournalControlDefinitionChangeHandler::m_opInstance;

}  // namespace velk
