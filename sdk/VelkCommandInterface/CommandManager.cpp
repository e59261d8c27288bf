/*
 * Decides which manager ICommandManager::Get hands out: the installed one, or a default that finds
 * nothing and remembers what it was asked for.
 */
#include "VelkCommandInterface/CommandManagerProvider.h"
#include "VelkCommandInterface/ICommandManager.h"

namespace velk {

namespace {

class DefaultCommandManager final : public ICommandManager {
public:
    ICommand* GetCommand(const std::wstring& commandId) override {
        lookups.push_back(commandId);
        return nullptr;
    }
    std::vector<std::wstring> lookups;
};

DefaultCommandManager& Default() {
    static DefaultCommandManager* pManager = new DefaultCommandManager();
    return *pManager;
}

ICommandManager* g_pInstalled = nullptr;
// Kept apart from the pointer because null can be installed too: after Install(nullptr) Get
// answers null, not the default manager.
bool g_installed = false;

}  // namespace

ICommandManager* ICommandManager::Get() {
    return g_installed ? g_pInstalled : &Default();
}

void CommandManagerProvider::Install(ICommandManager* pManager) {
    g_pInstalled = pManager;
    g_installed = true;
}

// Leaves the default manager's recorded look-ups in place; ClearDefaultLookups empties them.
void CommandManagerProvider::Reset() {
    g_pInstalled = nullptr;
    g_installed = false;
}

ICommandManager* CommandManagerProvider::GetDefault() {
    return &Default();
}

std::vector<std::wstring> CommandManagerProvider::GetDefaultLookups() {
    return Default().lookups;
}

void CommandManagerProvider::ClearDefaultLookups() {
    Default().lookups.clear();
}

}  // namespace velk
