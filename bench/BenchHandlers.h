// Handlers for the benchmarks, defined in a translation unit of their own so that neither an
// emission nor its floor can see what a callback does: every call is a real call.
#pragma once

#include "interface/IControlDefinitionChangeEventHandler.h"

namespace velk::bench {

class CountingHandler : public IControlDefinitionChangeEventHandler {
public:
    CountingHandler();
    ~CountingHandler() override;
    void On(IControlDefinitionChangeEventArgs* pArgs) override;

    long GetCalls() const { return m_calls; }

private:
    long m_calls = 0;
};

}  // namespace velk::bench
