#include "ControlDefinition/LineEditDefinition.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "ControlDefinition/DefinitionSupport.h"
#include "DebugWarn.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "Event/LineEditEvent.h"
#include "Event/LineEditEventArgs.h"
#include "Event/LineEditTextChangeFlag.h"
#include "TsValueValidator/ValidatorBase.h"
#include "VelkDevService/StringUtil.h"
#include "interface/Any.h"
#include "interface/WeakPtr.h"

namespace velk {

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Of a decimal text that from_chars found beyond double's range: whether it lies above the range
// rather than below it, from the power of ten of its first significant digit.
bool IsAboveDoubleRange(const char* first, const char* last) {
    if (*first == '-') {
        ++first;
    }
    const char* mantissaEnd =
        std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
    const char* point = std::find(first, mantissaEnd, '.');
    const char* significant =
        std::find_if(first, mantissaEnd, [](char c) { return c >= '1' && c <= '9'; });
    long long power = significant < point ? point - significant - 1 : point - significant;
    if (mantissaEnd != last) {
        const char* digit = mantissaEnd + 1;
        const bool negative = *digit == '-';
        if (*digit == '-' || *digit == '+') {
            ++digit;
        }
        // Capped far beyond any power that a text's length can offset.
        constexpr long long kCap = 1'000'000'000'000'000;
        long long exponent = 0;
        for (; digit != last; ++digit) {
            exponent = std::min(exponent * 10 + (*digit - '0'), kCap);
        }
        power += negative ? -exponent : exponent;
    }
    return power >= 0;
}

// Whether `text` is one Number and nothing else, read as formatted extraction reads it in the C
// locale, whatever the locale: white space skipped, an optional sign, decimal digits only (no
// hex, no inf or nan; for a double a point and an exponent too). An int beyond its range fails; a
// double above its range fails, one below it reads as 0. An int is read as a double as well:
// exactly, over int's range; the integer from_chars would leave a gnu-unique symbol in the
// library, which keeps it loaded after dlclose.
template <class Number>
bool ReadsAsWholeNumber(const std::string& text) {
    const char* first = text.data();
    const char* const last = first + text.size();
    while (first != last && IsSpace(*first)) {
        ++first;
    }
    if (first != last && *first == '+') {
        ++first;  // from_chars takes no '+'
        if (first != last && *first == '-') {
            return false;
        }
    }
    const char* const start = first != last && *first == '-' ? first + 1 : first;
    if (start == last) {
        return false;
    }
    if constexpr (std::is_integral_v<Number>) {
        if (!std::all_of(start, last, IsDigit)) {
            return false;
        }
    } else if (!IsDigit(*start) && *start != '.') {
        return false;
    }
    double value = 0.0;
    const auto read = std::from_chars(first, last, value);
    if (read.ptr != last) {
        return false;
    }
    if (read.ec == std::errc::result_out_of_range) {
        return !IsAboveDoubleRange(first, last);
    }
    return value >= static_cast<double>(std::numeric_limits<Number>::lowest()) &&
           value <= static_cast<double>(std::numeric_limits<Number>::max());
}

// Whether `text` reads as exactly one Number, an optional sign first. The sign is taken off the
// wide text before the narrow conversion, so every wide character is converted whole: cut to its
// low byte, a character such as U+0137 would read as the digit 7.
template <class Number>
bool ReadsAsOneNumber(const std::wstring& text) {
    if (text.empty()) {
        return true;
    }
    const bool hasSign = text[0] == L'+' || text[0] == L'-';
    const std::string narrow = StringUtil::ToString(hasSign ? text.substr(1) : text);
    if (narrow.empty()) {
        return true;  // a lone sign
    }
    return ReadsAsWholeNumber<Number>(narrow);
}

}  // namespace

LineEditDefinition::LineEditDefinition(const std::wstring& id, const std::wstring& caption,
                                       double value, int decimals)
    : m_opControlDefinition(new ControlDefinition(id, caption, caption)),
      m_isControlHandlerBlocked(false),
      m_inputType(LEIT_Double),
      m_text(StringUtil::ToWString(value, decimals)),  // the argument: m_decimals is not set yet
      m_selectionStart(-1),
      m_isEditing(false),
      m_decimals(decimals) {
    m_opLineEditEvent = OwnerPtr<ILineEditEvent>(new LineEditEvent(L"LineEditEvent", this));
    m_opChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
        new ControlDefinitionChangeEvent(L"LineEditDefineChangeEvent", this));
}

LineEditDefinition::LineEditDefinition(const std::wstring& id, const std::wstring& caption,
                                       LineEditInputType inputType)
    : m_opControlDefinition(new ControlDefinition(id, caption, caption)),
      m_isControlHandlerBlocked(false),
      m_inputType(inputType),
      m_selectionStart(-1),
      m_isEditing(false),
      m_decimals(3) {
    m_opLineEditEvent = OwnerPtr<ILineEditEvent>(new LineEditEvent(L"LineEditEvent", this));
    m_opChangeEvent = OwnerPtr<ControlDefinitionChangeEvent>(
        new ControlDefinitionChangeEvent(L"LineEditDefineChangeEvent", this));
}

// The validator goes first, then the change event announces kind 5, then the line edit event,
// the texts, the control handler and the state holder. Each is emptied here at its point, so
// the kind-5 handlers meet every member but the validator intact, the control handler's
// destructor meets the texts emptied instead of destroyed, and no handler is taken meanwhile.
LineEditDefinition::~LineEditDefinition() {
    const definition_support::Teardown teardown(*this);
    m_opValidator = nullptr;
    m_opChangeEvent = nullptr;
    m_opLineEditEvent = nullptr;
    m_selectedText.clear();
    m_text.clear();
    m_opControlHandler = nullptr;
    m_opControlDefinition = nullptr;
}

std::wstring LineEditDefinition::GetId() const {
    return m_opControlDefinition->GetId();
}

std::wstring LineEditDefinition::GetCaption() const {
    return m_opControlDefinition->GetCaption();
}

std::wstring LineEditDefinition::GetTooltip() const {
    return m_opControlDefinition->GetTooltip();
}

bool LineEditDefinition::IsVisible() const {
    return definition_support::AnswerVisible(m_opControlHandler, m_opControlDefinition);
}

bool LineEditDefinition::IsEnabled() const {
    return definition_support::AnswerEnabled(m_opControlHandler, m_opControlDefinition);
}

ControlDefinitionType LineEditDefinition::GetType() const {
    return CDT_LineEdit;
}

bool LineEditDefinition::BlockControlHandler(bool block) {
    const bool previous = m_isControlHandlerBlocked;
    m_isControlHandlerBlocked = block;
    return previous;
}

LineEditInputType LineEditDefinition::GetInputType() const {
    return m_inputType;
}

std::wstring LineEditDefinition::GetText() const {
    return m_text;
}

bool LineEditDefinition::SetText(const std::wstring& text) {
    m_selectionStart = -1;  // on every call, whatever the outcome
    if (text == m_text) {
        return true;
    }
    // A copy: the validator is the host's, and its answer may change or free the caller's string,
    // or destroy this line edit, which then stores nothing.
    std::wstring newText(text);
    if (!newText.empty() && m_opValidator) {
        const WeakPtr<const WeakReferenceable> alive(this);
        const std::vector<Any> arguments;
        const bool accepted = m_opValidator->ValidateInput(newText, arguments);
        if (alive.Get() == nullptr) {
            return false;
        }
        if (!accepted) {
            AnnounceStateChange();
            return false;
        }
    }
    m_text = newText;

    // Built before the announcement, which may destroy the line edit.
    LineEditEventArgs args(LEET_TextChanged, GetId(), std::move(newText));
    if (!AnnounceStateChange()) {
        return true;
    }
    args.SetTextChangeByUserFlag(LineEditTextChangeFlag::IsTextChangeByUser());
    if (!definition_support::EmitAndSurvive(
            *this, static_cast<LineEditEvent*>(m_opLineEditEvent.get()), args)) {
        return true;
    }
    if (m_opControlHandler && !m_isControlHandlerBlocked) {
        m_opControlHandler->Notify(&args);
    }
    return true;
}

bool LineEditDefinition::IsEditing() const {
    return m_isEditing;
}

// The selection stays as it was; only the change event hears of it.
void LineEditDefinition::Clear() {
    if (m_text.empty()) {
        return;
    }
    m_text.clear();
    AnnounceStateChange();
}

void LineEditDefinition::SelectAll() {
    if (m_text.empty()) {
        return;
    }
    if (m_selectedText == m_text && m_selectionStart == 0) {
        return;
    }
    m_selectedText = m_text;
    m_selectionStart = 0;
    AnnounceStateChange();
}

std::wstring LineEditDefinition::GetSelectedText() const {
    return m_selectedText;
}

bool LineEditDefinition::SetControlHandler(OwnerPtr<ILineEditHandler> handler) {
    if (!handler) {
        VELK_DEBUG_WARN("velk::LineEditDefinition::SetControlHandler", L"pControlState为空");
        return false;
    }
    return definition_support::InstallControlHandler<true>(*this, m_opControlHandler,
                                                           std::move(handler), m_opChangeEvent);
}

bool LineEditDefinition::SetValidator(OwnerPtr<ValidatorBase> validator) {
    m_opValidator = std::move(validator);
    return true;
}

ValidatorBase* LineEditDefinition::GetValidator() {
    return m_opValidator.get();
}

// Announced also when the value did not change.
bool LineEditDefinition::SetEnabled(bool enabled) {
    if (!m_opControlDefinition->SetEnabled(enabled)) {
        return false;
    }
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

bool LineEditDefinition::SetVisible(bool visible) {
    if (!m_opControlDefinition->SetVisible(visible)) {
        return false;
    }
    definition_support::EmitStateChanged(*this, m_opChangeEvent);
    return true;
}

ILineEditEvent* LineEditDefinition::GetEvent() const {
    return m_opLineEditEvent.get();
}

int LineEditDefinition::GetDecimals() const {
    return m_decimals;
}

int LineEditDefinition::GetSelectionStart() {
    return m_selectionStart;
}

void LineEditDefinition::SetSelection(int start, int length) {
    if (start == -1) {
        m_selectedText.clear();
        m_selectionStart = -1;
        AnnounceStateChange();  // also when there was no selection
        return;
    }
    // A start outside the text is refused silently: nothing changes, nothing is thrown.
    if (start < 0 || static_cast<std::size_t>(start) > m_text.size()) {
        return;
    }
    if (m_text.empty()) {
        return;
    }
    const std::size_t count = length < 0 ? std::wstring::npos : static_cast<std::size_t>(length);
    std::wstring part = m_text.substr(static_cast<std::size_t>(start), count);
    if (part == m_selectedText && start == m_selectionStart) {
        return;
    }
    m_selectedText = std::move(part);
    m_selectionStart = start;
    AnnounceStateChange();
}

bool LineEditDefinition::SetIsEditing(bool editing) {
    if (editing == m_isEditing) {
        return true;
    }
    m_isEditing = editing;
    AnnounceStateChange();
    return true;
}

IControlDefinitionChangeEvent* LineEditDefinition::GetControlDefinitionChangeEvent() const {
    return m_opChangeEvent.get();
}

bool LineEditDefinition::IsIntValue(const std::wstring& text) {
    return ReadsAsOneNumber<int>(text);
}

bool LineEditDefinition::IsDoubleValue(const std::wstring& text) {
    return ReadsAsOneNumber<double>(text);
}

bool LineEditDefinition::AnnounceStateChange() {
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    args.SetControlId(GetId());
    return definition_support::EmitAndSurvive(*this, m_opChangeEvent, args);
}

}  // namespace velk
