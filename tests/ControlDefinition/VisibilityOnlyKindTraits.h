// What the definition suite's rows of the kinds whose control handler is only asked about
// visibility (label, progress bar) share: a scripted handler that is never notified, no events of
// their own, the control's answers and setter, and the record they announce. A kind's traits
// derive from it and add the rest of the suite's contract.
#pragma once

#include <string>

#include "ControlDefinition/DefinitionKindSuite.h"
#include "VelkDevService/StringUtil.h"
#include "interface/IControlDefinition.h"
#include "interface/OwnerPtr.h"
#include "support/ChangeRecorder.h"

namespace velk::test {

template <class Handler>
class ScriptedVisibilityHandler : public Handler {
public:
    explicit ScriptedVisibilityHandler(HandlerScript& script) : m_script(script) {}
    ~ScriptedVisibilityHandler() override { m_script.Destroyed(); }

    bool IsVisible() override { return m_script.IsVisible(); }

private:
    HandlerScript& m_script;
};

// The observer of a kind without events of its own: it never sees anything.
class NoOwnEventWatch : public EventWatch {};

template <class DefinitionType, class HandlerType>
struct VisibilityOnlyKindTraits {
    using Definition = DefinitionType;
    using Handler = HandlerType;
    using Observer = NoOwnEventWatch;
    static constexpr bool kAsksEnabled = false;
    static constexpr const wchar_t* kControlKey = L"";

    static OwnerPtr<Handler> MakeHandler(HandlerScript& script) {
        return OwnerPtr<Handler>(new ScriptedVisibilityHandler<Handler>(script));
    }

    static void Watch(Definition&, Observer&) {}

    static bool IsVisible(const Definition& definition) { return definition.IsVisible(); }
    static bool IsEnabled(const Definition& definition) { return definition.IsEnabled(); }
    static bool SetVisible(Definition& definition, bool visible) {
        return definition.SetVisible(visible);
    }

    static Change StateChanged() { return Kind(CDCT_StateChanged); }

    // What a change handler learns through the getters every such kind has.
    static std::string ReadControl(const Definition& definition) {
        return "id " + StringUtil::ToString(definition.GetId()) + " caption " +
               StringUtil::ToString(definition.GetCaption()) + " tooltip " +
               StringUtil::ToString(definition.GetTooltip()) + " visible " +
               std::to_string(definition.IsVisible()) + " enabled " +
               std::to_string(definition.IsEnabled()) + " change event " +
               (definition.GetControlDefinitionChangeEvent() != nullptr ? "held" : "none");
    }
};

}  // namespace velk::test
