/*
 * Holds the identifier, texts, command identifier and checked flag of a control and works out from
 * the command whether the control is visible and enabled. The command is looked up by its
 * identifier on each query and is not cached. Without a command the control counts as visible and
 * enabled; with one, the current edit mode can also disable it.
 */
#include "ControlDefinition/CommandControlDefinition.h"

#include "VelkCommandInterface/ICommandManager.h"
#include "VelkGUiBaseInterface/UiEditModeUtils.h"
#include "VelkUiViewInterface/IUiDocumentViewManager.h"

namespace velk {

namespace {

// A host without a command manager has no commands to consult.
ICommand* FindCommand(const std::wstring& commandId) {
    ICommandManager* pManager = ICommandManager::Get();
    if (pManager == nullptr) {
        return nullptr;
    }
    return pManager->GetCommand(commandId);
}

// Refusal needs a complete chain: view manager, current document, edit mode behavior and that
// behavior's objection. If a link is missing, nothing is refused.
bool IsRefusedByCurrentEditMode(const std::wstring& commandId) {
    IUiDocumentViewManager* pViewManager = IUiDocumentViewManager::Get();
    if (pViewManager == nullptr) {
        return false;
    }
    IUiDocument* pUiDocument = pViewManager->GetCurrentUiDocument();
    if (pUiDocument == nullptr) {
        return false;
    }
    IUiEditModeBehavior* pBehavior = UiEditModeUtils::GetCurrentUiEditModeBehavior(pUiDocument);
    return pBehavior != nullptr && !pBehavior->IsCommandAllowed(commandId);
}

}  // namespace

CommandControlDefinition::CommandControlDefinition(const std::wstring& id,
                                                   const std::wstring& caption,
                                                   const std::wstring& tooltip,
                                                   const std::wstring& commandId)
    : m_id(id),
      m_caption(caption),
      m_tooltip(tooltip),
      m_commandId(commandId),
      m_isChecked(false) {}

CommandControlDefinition::~CommandControlDefinition() = default;

std::wstring CommandControlDefinition::GetId() const {
    return m_id;
}

std::wstring CommandControlDefinition::GetCaption() const {
    return m_caption;
}

std::wstring CommandControlDefinition::GetTooltip() const {
    return m_tooltip;
}

std::wstring CommandControlDefinition::GetCommandId() const {
    return m_commandId;
}

bool CommandControlDefinition::IsChecked() const {
    return m_isChecked;
}

// Stores the flag without consulting the command; visibility and enabling do not depend on it.
bool CommandControlDefinition::SetIsChecked(bool checked) {
    m_isChecked = checked;
    return true;
}

// The outside calls get a copy of the command identifier: they may call back and rewrite it.
bool CommandControlDefinition::IsVisible() const {
    ICommand* pCommand = FindCommand(std::wstring(m_commandId));
    if (pCommand == nullptr) {
        return true;
    }
    return pCommand->IsVisible();
}

// One copy serves both questions: the look-up may destroy the definition, and the edit mode is
// asked about the identifier the command was found for.
bool CommandControlDefinition::IsEnabled() const {
    const std::wstring commandId(m_commandId);
    ICommand* pCommand = FindCommand(commandId);
    if (pCommand == nullptr) {
        return true;
    }
    // Asked before the command itself: a refusal settles the answer, and the command's own state
    // is then not queried.
    if (IsRefusedByCurrentEditMode(commandId)) {
        return false;
    }
    return pCommand->IsEnabled();
}

// Stores without comparing or announcing; the menu definition does both around this call.
bool CommandControlDefinition::SetCaption(const std::wstring& caption) {
    m_caption = caption;
    return true;
}

bool CommandControlDefinition::SetTooltip(const std::wstring& tooltip) {
    m_tooltip = tooltip;
    return true;
}

// Takes effect with the next IsVisible or IsEnabled call, because the command is looked up anew
// each time.
bool CommandControlDefinition::SetCommandId(const std::wstring& commandId) {
    m_commandId = commandId;
    return true;
}

}  // namespace velk
