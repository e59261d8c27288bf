/*
 * Holds the answers that ActionManager and CmdAvailibilityUtils give and counts each query.
 * CommandActionProvider writes the same shared state, so a change shows at the next query.
 */
#include "VelkCommandAction/ActionManager.h"
#include "VelkCommandAction/CmdAvailibilityUtils.h"
#include "VelkCommandAction/CommandActionProvider.h"

namespace velk {

namespace {

struct State {
    IAction* pCurrentAction = nullptr;
    bool inProfileFamilyEnvironment = false;
    int currentActionQueries = 0;
    int profileFamilyQueries = 0;
};

State& GetState() {
    static State* pState = new State();  // still read by unload-time teardown
    return *pState;
}

}  // namespace

IAction* ActionManager::CurrentAction() {
    // Counted whatever the answer, so a query that gets null counts too.
    ++GetState().currentActionQueries;
    return GetState().pCurrentAction;
}

bool CmdAvailibilityUtils::IsInProfileFamilyEnvironment() {
    ++GetState().profileFamilyQueries;
    return GetState().inProfileFamilyEnvironment;
}

void CommandActionProvider::SetCurrentAction(IAction* pAction) {
    GetState().pCurrentAction = pAction;
}

void CommandActionProvider::SetInProfileFamilyEnvironment(bool inEnvironment) {
    GetState().inProfileFamilyEnvironment = inEnvironment;
}

int CommandActionProvider::GetCurrentActionQueryCount() {
    return GetState().currentActionQueries;
}

int CommandActionProvider::GetProfileFamilyQueryCount() {
    return GetState().profileFamilyQueries;
}

void CommandActionProvider::Reset() {
    // Assigns over the existing object, so the pointer, the flag and both counts return to the
    // defaults in State; a field added there is reset as well.
    GetState() = State();
}

}  // namespace velk
