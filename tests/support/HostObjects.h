// A host's own definition and command menu item, as the library may hold them: every getter is an
// outside call. Each runs its hook once, at the first answer it gives after being armed (whichever
// getter the library asks), and logs its destruction as "~id". The definition's type hook, while
// armed, runs at GetType instead of the other.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "interface/ICommandMenuItemDefinition.h"
#include "interface/IControlDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk::test {

// Disarmed before it runs: what the action asks again is answered plainly. The action may destroy
// the object that holds the hook.
class Hook {
public:
    void Arm(std::function<void()> action) { m_action = std::move(action); }
    void Disarm() { m_action = nullptr; }
    bool IsArmed() const { return static_cast<bool>(m_action); }

    void Run() const {
        if (!m_action) {
            return;
        }
        std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        action();
    }

private:
    mutable std::function<void()> m_action;
};

// Reads its answer before the hook runs, so that the answer outlives the object.
template <class Answer>
Answer AnswerThenRun(const Hook& hook, Answer answer) {
    hook.Run();
    return answer;
}

// What both host objects share: the identifier, the hook that every getter runs, and the log of
// the destruction.
template <class Interface>
class HostObject : public Interface {
public:
    ~HostObject() override {
        if (m_pLog != nullptr) {
            m_pLog->push_back(L"~" + m_id);
        }
    }

    std::wstring GetId() const override { return AnswerThenRun(hook, m_id); }
    std::wstring GetCaption() const override { return AnswerThenRun(hook, std::wstring()); }
    std::wstring GetTooltip() const override { return AnswerThenRun(hook, std::wstring()); }

    Hook hook;

protected:
    HostObject(std::wstring id, std::vector<std::wstring>* pLog)
        : m_id(std::move(id)), m_pLog(pLog) {}

private:
    std::wstring m_id;
    std::vector<std::wstring>* m_pLog;
};

class HostDefinition : public HostObject<IControlDefinition> {
public:
    HostDefinition(std::wstring id, std::vector<std::wstring>* pLog = nullptr,
                   ControlDefinitionType type = CDT_Label)
        : HostObject(std::move(id), pLog), m_type(type) {}

    bool IsVisible() const override { return AnswerThenRun(hook, true); }
    bool IsEnabled() const override { return AnswerThenRun(hook, true); }
    ControlDefinitionType GetType() const override {
        if (typeHook.IsArmed()) {
            return AnswerThenRun(typeHook, m_type);
        }
        return AnswerThenRun(hook, m_type);
    }

    Hook typeHook;

private:
    ControlDefinitionType m_type;
};

class HostCommandMenuItem : public HostObject<ICommandMenuItemDefinition> {
public:
    HostCommandMenuItem(std::wstring id, std::wstring commandId = L"",
                        std::vector<std::wstring>* pLog = nullptr, bool answer = false)
        : HostObject(std::move(id), pLog), m_commandId(std::move(commandId)), m_answer(answer) {}

    bool IsVisible() const override { return AnswerThenRun(hook, m_answer); }
    bool IsEnabled() const override { return AnswerThenRun(hook, m_answer); }
    ControlDefinitionType GetType() const override {
        return AnswerThenRun(hook, CDT_CommandMenuItem);
    }
    std::wstring GetCommandId() const override { return AnswerThenRun(hook, m_commandId); }
    std::wstring GetIconPath() const override { return AnswerThenRun(hook, std::wstring()); }
    std::vector<IMenuItemDefinition*> GetSubMenuItems() const override {
        return AnswerThenRun(hook, std::vector<IMenuItemDefinition*>());
    }

    // An owning pointer for the library, and the item itself for arming its hook.
    static OwnerPtr<IMenuItemDefinition> Make(HostCommandMenuItem*& pItem, std::wstring id,
                                              std::wstring commandId = L"",
                                              std::vector<std::wstring>* pLog = nullptr,
                                              bool answer = false) {
        pItem = new HostCommandMenuItem(std::move(id), std::move(commandId), pLog, answer);
        return OwnerPtr<IMenuItemDefinition>(pItem);
    }

private:
    std::wstring m_commandId;
    bool m_answer;
};

}  // namespace velk::test
