// Base of the value validators: a tip text, and the tests of an input text and of a value. Each
// validator also records the calls it receives, so a host or a test can see what reached it;
// ValueValidatorProvider follows their construction and destruction.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "TsValueValidator/TsValueValidatorExport.h"
#include "interface/Any.h"

namespace velk {

class TS_VALUE_VALIDATOR_API ValidatorBase {
public:
    struct InputCall {
        std::wstring input;
        std::vector<Any> arguments;
    };

    virtual ~ValidatorBase();

    // The tip set, or the one ComposeTip makes from the rule while none is set.
    virtual std::wstring GetTip(const std::vector<Any>& arguments);
    virtual bool ValidateInput(const std::wstring& input,
                               const std::vector<Any>& arguments) const = 0;
    // Without a rule of its own a validator accepts no value.
    virtual bool ValidateValue(const Any& value, const std::vector<Any>& arguments) const;

    void SetTip(const std::wstring& tip);

    // Observation.
    const std::wstring& GetTipText() const { return m_tip; }
    const std::vector<std::vector<Any>>& GetTipCalls() const { return m_tipCalls; }
    const std::vector<InputCall>& GetInputCalls() const { return m_inputCalls; }
    std::size_t GetValueCallCount() const { return m_valueCallCount; }
    // While set, ValidateInput answers this instead of applying the rule; calls are still
    // recorded.
    void SetForcedInputAnswer(std::optional<bool> answer) { m_forcedInputAnswer = answer; }

    ValidatorBase(const ValidatorBase&) = delete;
    ValidatorBase& operator=(const ValidatorBase&) = delete;

protected:
    explicit ValidatorBase(const std::wstring& tip = std::wstring());

    virtual std::wstring ComposeTip() const;

    // Every ValidateInput starts here; a value is the answer to give without applying the rule.
    std::optional<bool> RecordInputCall(const std::wstring& input,
                                        const std::vector<Any>& arguments) const;
    void RecordValueCall() const { ++m_valueCallCount; }

private:
    std::wstring m_tip;
    std::vector<std::vector<Any>> m_tipCalls;
    mutable std::vector<InputCall> m_inputCalls;
    mutable std::size_t m_valueCallCount = 0;
    std::optional<bool> m_forcedInputAnswer;
};

}  // namespace velk
