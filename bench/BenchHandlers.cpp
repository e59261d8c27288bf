/*
 * Adds one to a counter per callback and never reads the arguments.
 */
#include "BenchHandlers.h"

namespace velk::bench {

CountingHandler::CountingHandler() = default;

CountingHandler::~CountingHandler() = default;

void CountingHandler::On(IControlDefinitionChangeEventArgs*) {
    ++m_calls;
}

}  // namespace velk::bench
