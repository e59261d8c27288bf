/*
 * Passes gallery operations on to a gallery that is held weakly and may be destroyed at any time
 * by its owner. Nothing of the gallery is cached: the link is tested anew on each forwarded call,
 * so two calls in a row may be answered differently. Once the gallery is gone, most operations
 * warn and give a neutral result; the type stays constant and the change event is answered as null
 * without a warning. Pointers obtained through a reference belong to the gallery and do not keep
 * it alive.
 */
#include "ControlDefinition/GalleryDefinitionReference.h"

#include "ControlDefinition/DefinitionReferenceForwarding.h"
#include "ControlDefinition/GalleryDefinition.h"

namespace velk {

namespace {

// Shared by all warnings here; the function name passed beside it tells which operation found the
// gallery gone.
const wchar_t* const kTargetGone = L"m_wpGalleryDefinition为空";

}  // namespace

// Takes no ownership: the gallery must be owned elsewhere, and destroying a reference leaves it
// alone.
GalleryDefinitionReference::GalleryDefinitionReference(GalleryDefinition* pGalleryDefinition)
    : m_wpGalleryDefinition(pGalleryDefinition) {}

// The copy is linked to the same gallery, which is not duplicated, so a change made through one
// reference shows through the other. If that gallery is gone, Get answers null and the new link
// starts from null.
GalleryDefinitionReference::GalleryDefinitionReference(const GalleryDefinitionReference& other)
    : IGalleryDefinition(other), m_wpGalleryDefinition(other.m_wpGalleryDefinition.Get()) {}

// Only the link is redirected; neither the gallery followed before nor the new one is changed.
GalleryDefinitionReference& GalleryDefinitionReference::operator=(
    const GalleryDefinitionReference& other) {
    IGalleryDefinition::operator=(other);
    m_wpGalleryDefinition = other.m_wpGalleryDefinition.Get();
    return *this;
}

GalleryDefinitionReference::~GalleryDefinitionReference() = default;

std::wstring GalleryDefinitionReference::GetId() const {
    // The neutral string is an argument and so is built even when the gallery lives. The lambda
    // takes a non-const gallery: the constness of a reference does not extend to its target.
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition, "velk::GalleryDefinitionReference::GetId",
                                kTargetGone, std::wstring(),
                                [](GalleryDefinition& target) { return target.GetId(); });
}

std::wstring GalleryDefinitionReference::GetCaption() const {
    return VELK_FORWARD_OR_WARN(
        m_wpGalleryDefinition, "velk::GalleryDefinitionReference::GetCaption", kTargetGone,
        std::wstring(), [](GalleryDefinition& target) { return target.GetCaption(); });
}

std::wstring GalleryDefinitionReference::GetTooltip() const {
    return VELK_FORWARD_OR_WARN(
        m_wpGalleryDefinition, "velk::GalleryDefinitionReference::GetTooltip", kTargetGone,
        std::wstring(), [](GalleryDefinition& target) { return target.GetTooltip(); });
}

bool GalleryDefinitionReference::IsVisible() const {
    // A living gallery answers true unconditionally, so false here means that it is gone. The same
    // holds for IsEnabled.
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition,
                                "velk::GalleryDefinitionReference::IsVisible", kTargetGone, false,
                                [](GalleryDefinition& target) { return target.IsVisible(); });
}

bool GalleryDefinitionReference::IsEnabled() const {
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition,
                                "velk::GalleryDefinitionReference::IsEnabled", kTargetGone, false,
                                [](GalleryDefinition& target) { return target.IsEnabled(); });
}

// The kind, without looking at the target: the library and the utilities rely on it also once
// the gallery is gone.
ControlDefinitionType GalleryDefinitionReference::GetType() const {
    return CDT_Gallery;
}

// The user data reaches the gallery as the same Any; a gallery that is gone gets nothing, and
// the caller keeps its own value.
bool GalleryDefinitionReference::AddItem(const std::wstring& id, const std::wstring& caption,
                                         const std::wstring& tooltip, const std::wstring& iconPath,
                                         const Any& userData) {
    // Capturing by reference is sound because the lambda runs, if at all, before this call
    // returns. False stands for a duplicate identifier as well as for a missing gallery; only the
    // warning text tells them apart.
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition, "velk::GalleryDefinitionReference::AddItem",
                                kTargetGone, false, [&](GalleryDefinition& target) {
                                    return target.AddItem(id, caption, tooltip, iconPath, userData);
                                });
}

bool GalleryDefinitionReference::InsertItem(const std::wstring& referenceId, const std::wstring& id,
                                            const std::wstring& caption,
                                            const std::wstring& tooltip,
                                            const std::wstring& iconPath, const Any& userData) {
    // False has three causes: a duplicate identifier, an unknown reference item, or no gallery.
    return VELK_FORWARD_OR_WARN(
        m_wpGalleryDefinition, "velk::GalleryDefinitionReference::InsertItem", kTargetGone, false,
        [&](GalleryDefinition& target) {
            return target.InsertItem(referenceId, id, caption, tooltip, iconPath, userData);
        });
}

bool GalleryDefinitionReference::DeleteItem(const std::wstring& id) {
    // A handler of the deletion's announcement may destroy the gallery during this call. The
    // result still comes back, since the forwarding reads nothing from the target afterwards; the
    // next call then finds the link dead.
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition,
                                "velk::GalleryDefinitionReference::DeleteItem", kTargetGone, false,
                                [&id](GalleryDefinition& target) { return target.DeleteItem(id); });
}

bool GalleryDefinitionReference::DeleteAllItems() {
    // The gallery's own answer is true in every case, so false means that it is gone.
    return VELK_FORWARD_OR_WARN(
        m_wpGalleryDefinition, "velk::GalleryDefinitionReference::DeleteAllItems", kTargetGone,
        false, [](GalleryDefinition& target) { return target.DeleteAllItems(); });
}

IGalleryItemDefinition* GalleryDefinitionReference::GetItem(const std::wstring& id) const {
    // The result type comes from the lambda alone, which is why a plain nullptr can serve as the
    // neutral value. An unknown identifier gives null silently, a missing gallery gives null with
    // a warning.
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition, "velk::GalleryDefinitionReference::GetItem",
                                kTargetGone, nullptr,
                                [&id](GalleryDefinition& target) { return target.GetItem(id); });
}

IGalleryItemDefinition* GalleryDefinitionReference::GetItem(int index) const {
    // A negative index gives null silently. One past the end also gives null, but then the warning
    // is the gallery's own, with a different text.
    return VELK_FORWARD_OR_WARN(
        m_wpGalleryDefinition, "velk::GalleryDefinitionReference::GetItem", kTargetGone, nullptr,
        [index](GalleryDefinition& target) { return target.GetItem(index); });
}

int GalleryDefinitionReference::GetItemIndex(const std::wstring& id) const {
    // The neutral -1 equals the gallery's "not found", so one test for a negative value covers
    // both.
    return VELK_FORWARD_OR_WARN(
        m_wpGalleryDefinition, "velk::GalleryDefinitionReference::GetItemIndex", kTargetGone, -1,
        [&id](GalleryDefinition& target) { return target.GetItemIndex(id); });
}

std::vector<IGalleryItemDefinition*> GalleryDefinitionReference::GetAllItems() const {
    // An empty list is also what a living gallery without items answers.
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition,
                                "velk::GalleryDefinitionReference::GetAllItems", kTargetGone,
                                std::vector<IGalleryItemDefinition*>(),
                                [](GalleryDefinition& target) { return target.GetAllItems(); });
}

const IGalleryItemDefinition* GalleryDefinitionReference::GetCurrentItem() const {
    // Null covers no selection, a current position past the last item, and a missing gallery; the
    // first of these gives no warning.
    return VELK_FORWARD_OR_WARN(
        m_wpGalleryDefinition, "velk::GalleryDefinitionReference::GetCurrentItem", kTargetGone,
        nullptr, [](GalleryDefinition& target) { return target.GetCurrentItem(); });
}

// Unlike the gallery's own "none" (-1), a gallery that is gone answers 0.
int GalleryDefinitionReference::GetCurrentIndex() const {
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition,
                                "velk::GalleryDefinitionReference::GetCurrentIndex", kTargetGone, 0,
                                [](GalleryDefinition& target) { return target.GetCurrentIndex(); });
}

bool GalleryDefinitionReference::SetCurrentGalleryItem(const std::wstring& id) {
    // Clearing the selection with an empty identifier succeeds on a living gallery, but answers
    // false like any other request once it is gone.
    return VELK_FORWARD_OR_WARN(
        m_wpGalleryDefinition, "velk::GalleryDefinitionReference::SetCurrentGalleryItem",
        kTargetGone, false,
        [&id](GalleryDefinition& target) { return target.SetCurrentGalleryItem(id); });
}

bool GalleryDefinitionReference::SetColumnCount(int count) {
    // A count below 1 is refused by the gallery without a warning, so a false that comes with one
    // means the gallery is gone.
    return VELK_FORWARD_OR_WARN(
        m_wpGalleryDefinition, "velk::GalleryDefinitionReference::SetColumnCount", kTargetGone,
        false, [count](GalleryDefinition& target) { return target.SetColumnCount(count); });
}

IGalleryEvent* GalleryDefinitionReference::GetEvent() const {
    // The event is owned by the gallery, so the pointer must not be used after the gallery's end,
    // even while this reference lives on.
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition, "velk::GalleryDefinitionReference::GetEvent",
                                kTargetGone, nullptr,
                                [](GalleryDefinition& target) { return target.GetEvent(); });
}

int GalleryDefinitionReference::GetItemWidth() const {
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition,
                                "velk::GalleryDefinitionReference::GetItemWidth", kTargetGone, 0,
                                [](GalleryDefinition& target) { return target.GetItemWidth(); });
}

int GalleryDefinitionReference::GetItemHeight() const {
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition,
                                "velk::GalleryDefinitionReference::GetItemHeight", kTargetGone, 0,
                                [](GalleryDefinition& target) { return target.GetItemHeight(); });
}

int GalleryDefinitionReference::GetColumnCount() const {
    // SetColumnCount refuses anything below 1, yet 0 is answered once the gallery is gone: code
    // that divides by the column count must allow for it.
    return VELK_FORWARD_OR_WARN(m_wpGalleryDefinition,
                                "velk::GalleryDefinitionReference::GetColumnCount", kTargetGone, 0,
                                [](GalleryDefinition& target) { return target.GetColumnCount(); });
}

void GalleryDefinitionReference::SetCurrentIndex(int index) {
    // The lambda answers nothing, which selects the forwarding overload without a neutral
    // argument. With no gallery the index is dropped, not kept for later.
    VELK_FORWARD_OR_WARN(m_wpGalleryDefinition, "velk::GalleryDefinitionReference::SetCurrentIndex",
                         kTargetGone,
                         [index](GalleryDefinition& target) { target.SetCurrentIndex(index); });
}

IControlDefinitionChangeEvent* GalleryDefinitionReference::GetControlDefinitionChangeEvent() const {
    // Null has a second source, the gallery itself while its change event is being built, so
    // callers have to test for it even when the gallery exists.
    return ForwardIfLive(m_wpGalleryDefinition, nullptr, [](GalleryDefinition& target) {
        return target.GetControlDefinitionChangeEvent();
    });
}

}  // namespace velk
