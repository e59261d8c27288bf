// Everything of the library's own that runs at load, in one translation unit so that its order
// is the order of definition below, and its unload-time teardown the reverse:
//   1. the validator factory registers itself;
//   2. the control definition factory stores itself in IControlDefinitionFactory::m_pFactory;
//   3. the journal handler's holder is scheduled for destruction.
// Unload then destroys the first-use singletons (registered later), the journal handler, the
// control definition factory and last the validator factory.

namespace velk {}  // namespace velk
