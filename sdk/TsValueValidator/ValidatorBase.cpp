/*
 * Keeps one shared register of validators, which the base constructor and destructor update and
 * ValueValidatorProvider reads. Each object also logs its own calls: derived validators do so
 * through RecordInputCall and RecordValueCall, and supply through ComposeTip the text GetTip falls
 * back on.
 */
#include "TsValueValidator/ValidatorBase.h"

#include <algorithm>
#include <vector>

#include "TsValueValidator/ValueValidatorProvider.h"

namespace velk {

namespace {

// Leaked on purpose: validators destroyed at unload still report here.
struct State {
    std::vector<const ValidatorBase*> alive;
    ValidatorBase* pLastCreated = nullptr;
    std::size_t created = 0;
    std::size_t destroyed = 0;
};

State& GetState() {
    static State* pState = new State();
    return *pState;
}

}  // namespace

// Only the address is stored: the derived part is not constructed yet, so its overrides cannot be
// reached from here.
ValidatorBase::ValidatorBase(const std::wstring& tip) : m_tip(tip) {
    State& state = GetState();
    state.alive.push_back(this);
    state.pLastCreated = this;
    ++state.created;
}

ValidatorBase::~ValidatorBase() {
    State& state = GetState();
    state.alive.erase(std::remove(state.alive.begin(), state.alive.end(), this), state.alive.end());
    // There is no fallback to an older survivor: make A, then B, destroy B, and the last created
    // is null although A lives.
    if (state.pLastCreated == this) {
        state.pLastCreated = nullptr;
    }
    ++state.destroyed;
}

std::wstring ValidatorBase::GetTip(const std::vector<Any>& arguments) {
    m_tipCalls.push_back(arguments);
    // An empty text counts as none set, so SetTip with an empty string brings the composed tip
    // back.
    return m_tip.empty() ? ComposeTip() : m_tip;
}

bool ValidatorBase::ValidateValue(const Any&, const std::vector<Any>&) const {
    RecordValueCall();
    return false;
}

void ValidatorBase::SetTip(const std::wstring& tip) {
    m_tip = tip;
}

std::wstring ValidatorBase::ComposeTip() const {
    return std::wstring();
}

std::optional<bool> ValidatorBase::RecordInputCall(const std::wstring& input,
                                                   const std::vector<Any>& arguments) const {
    m_inputCalls.push_back(InputCall{input, arguments});
    return m_forcedInputAnswer;
}

// The list of living validators stays, so one made before Reset and destroyed after it leaves
// created at 0 and destroyed at 1.
void ValueValidatorProvider::Reset() {
    State& state = GetState();
    state.pLastCreated = nullptr;
    state.created = 0;
    state.destroyed = 0;
}

ValidatorBase* ValueValidatorProvider::GetLastCreated() {
    return GetState().pLastCreated;
}

bool ValueValidatorProvider::IsAlive(const ValidatorBase* pValidator) {
    const auto& alive = GetState().alive;
    return std::find(alive.begin(), alive.end(), pValidator) != alive.end();
}

std::size_t ValueValidatorProvider::GetCreatedCount() {
    return GetState().created;
}
std::size_t ValueValidatorProvider::GetDestroyedCount() {
    return GetState().destroyed;
}

}  // namespace velk
