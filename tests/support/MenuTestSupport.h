// Test doubles for the menu kinds: a menu item that tells when it is asked and destroyed, a
// command manager with commands the test registers, and an edit-mode behaviour that refuses
// chosen commands; the doubles install themselves where the library looks and uninstall when they
// go. Also the executable's path as the icon-path rule reads it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ExecutablePath.h"
#include "VelkCommandInterface/CommandManagerProvider.h"
#include "VelkCommandInterface/ICommandManager.h"
#include "VelkDevService/StringUtil.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkUiViewInterface/UiDocumentViewManagerProvider.h"
#include "interface/IMenuItemDefinition.h"
#include "interface/IUiEditModeBehavior.h"
#include "interface/OwnerPtr.h"

namespace velk::test {

// Makes the platform report this path as the host executable's (reset before each test).
inline void ServeExecutable(const std::string& path) {
    ExecutablePath::SetLinkReader([path](char* buffer, std::size_t size) {
        const std::size_t count = std::min(size, path.size());
        std::copy(path.begin(), path.begin() + count, buffer);
        return static_cast<std::ptrdiff_t>(count);
    });
}

// The identifiers of a list of items, "null" for an empty entry: "a,null,b,".
inline std::string Ids(const std::vector<IMenuItemDefinition*>& items) {
    std::string ids;
    for (IMenuItemDefinition* pItem : items) {
        ids += (pItem != nullptr ? StringUtil::ToString(pItem->GetId()) : "null") + ",";
    }
    return ids;
}

// Whether SetCommandId can be called on a T: the menu has it, its interface and reference do not.
template <class T, class = void>
struct HasSetCommandId : std::false_type {};
template <class T>
struct HasSetCommandId<T, std::void_t<decltype(std::declval<T&>().SetCommandId(L""))>>
    : std::true_type {};

// A menu item with fixed answers. `onAsked` runs inside IsVisible and IsEnabled, last;
// `pDestroyed` and `pLog` tell when it goes.
class TrackedMenuItem : public IMenuItemDefinition {
public:
    explicit TrackedMenuItem(std::wstring id, bool answer = false)
        : visible(answer), enabled(answer), m_id(std::move(id)) {}
    ~TrackedMenuItem() override {
        if (pDestroyed != nullptr) {
            *pDestroyed = true;
        }
        if (pLog != nullptr) {
            pLog->push_back(L"~" + m_id);
        }
        if (onDestroyed) {
            onDestroyed();
        }
    }

    std::wstring GetId() const override { return m_id; }
    std::wstring GetCaption() const override { return L"caption of " + m_id; }
    std::wstring GetTooltip() const override { return L""; }
    // The answer is read first: the action may destroy this item along with its owner.
    bool IsVisible() const override {
        const bool answer = visible;
        Asked(L"visible");
        return answer;
    }
    bool IsEnabled() const override {
        const bool answer = enabled;
        Asked(L"enabled");
        return answer;
    }
    ControlDefinitionType GetType() const override { return CDT_CommandMenuItem; }
    std::wstring GetCommandId() const override { return L""; }
    std::wstring GetIconPath() const override { return L""; }
    std::vector<IMenuItemDefinition*> GetSubMenuItems() const override { return {}; }

    static OwnerPtr<IMenuItemDefinition> Make(std::wstring id, bool answer = false,
                                              bool* pDestroyed = nullptr,
                                              std::vector<std::wstring>* pLog = nullptr) {
        auto* pItem = new TrackedMenuItem(std::move(id), answer);
        pItem->pDestroyed = pDestroyed;
        pItem->pLog = pLog;
        return OwnerPtr<IMenuItemDefinition>(pItem);
    }

    bool visible;
    bool enabled;
    bool* pDestroyed = nullptr;
    std::vector<std::wstring>* pLog = nullptr;  // "~id" on destruction, "id visible" when asked
    std::function<void()> onAsked;
    std::function<void()> onDestroyed;

private:
    void Asked(const std::wstring& what) const {
        if (pLog != nullptr) {
            pLog->push_back(m_id + L" " + what);
        }
        if (onAsked) {
            onAsked();
        }
    }

    std::wstring m_id;
};

class FakeCommand : public ICommand {
public:
    bool IsVisible() override {
        if (onVisible) {
            onVisible();
        }
        return visible;
    }
    bool IsEnabled() override { return enabled; }

    bool visible = true;
    bool enabled = true;
    std::function<void()> onVisible;  // runs inside IsVisible, before the answer
};

// The command manager ICommandManager::Get answers while it lives.
class FakeCommandManager : public ICommandManager {
public:
    FakeCommandManager() { CommandManagerProvider::Install(this); }
    ~FakeCommandManager() override { CommandManagerProvider::Reset(); }

    FakeCommand& Add(const std::wstring& commandId, bool visible, bool enabled = true) {
        auto& command = m_commands[commandId];
        command = std::make_unique<FakeCommand>();
        command->visible = visible;
        command->enabled = enabled;
        return *command;
    }

    ICommand* GetCommand(const std::wstring& commandId) override {
        lookups.push_back(commandId);
        const auto found = m_commands.find(commandId);
        return found != m_commands.end() ? found->second.get() : nullptr;
    }

    std::vector<std::wstring> lookups;

private:
    std::map<std::wstring, std::unique_ptr<FakeCommand>> m_commands;
};

// A current UI document whose edit-mode behaviour refuses the given command identifiers.
class RefusingEditMode : public IUiEditModeBehavior {
public:
    explicit RefusingEditMode(std::set<std::wstring> refused) : m_refused(std::move(refused)) {
        UiDocumentViewManagerProvider::SetDefaultCurrentUiDocument(&m_document);
        GUiBaseInterfaceProvider::SetBehaviorLookup([this](IUiDocument*) { return this; });
    }
    ~RefusingEditMode() override {
        GUiBaseInterfaceProvider::SetBehaviorLookup(nullptr);
        UiDocumentViewManagerProvider::SetDefaultCurrentUiDocument(nullptr);
    }

    bool IsCommandAllowed(const std::wstring& commandId) override {
        return m_refused.count(commandId) == 0;
    }

private:
    class Document : public IUiDocument {
    public:
        int GetId() const override { return 1; }
        IDocument* GetDbDocument() const override { return nullptr; }
    };

    std::set<std::wstring> m_refused;
    Document m_document;
};

}  // namespace velk::test
