/*
 * Answers for a gallery item out of two places: identifier, caption and tooltip come from an owned
 * ControlDefinition, icon path and user data from the item's own members. The constructor fills
 * both and nothing replaces them later, so the getters dereference the state holder without a null
 * check.
 */
#include "ControlDefinition/GalleryItemDefinition.h"

#include "ExecutableDirectory.h"

namespace velk {

GalleryItemDefinition::GalleryItemDefinition(const std::wstring& id, const std::wstring& caption,
                                             const std::wstring& tooltip,
                                             const std::wstring& iconPath, const Any& userData)
    : m_opControlDefinition(new ControlDefinition(id, caption, tooltip)), m_userData(userData) {
    // Resolved last, once the item holds everything else.
    m_iconPath = ResolveIconPath(iconPath);
}

GalleryItemDefinition::~GalleryItemDefinition() = default;

std::wstring GalleryItemDefinition::GetId() const {
    return m_opControlDefinition->GetId();
}

std::wstring GalleryItemDefinition::GetCaption() const {
    return m_opControlDefinition->GetCaption();
}

std::wstring GalleryItemDefinition::GetTooltip() const {
    return m_opControlDefinition->GetTooltip();
}

// A constant: the state holder is not asked, so a visible flag kept there would have no effect on
// the item.
bool GalleryItemDefinition::IsVisible() const {
    return true;
}

bool GalleryItemDefinition::IsEnabled() const {
    return true;
}

ControlDefinitionType GalleryItemDefinition::GetType() const {
    return CDT_GalleryItem;
}

// An item has no control handler to block.
bool GalleryItemDefinition::BlockControlHandler(bool /*block*/) {
    return false;
}

std::wstring GalleryItemDefinition::GetIconPath() const {
    return m_iconPath;
}

// Returned by value, so the caller never holds a reference into the item.
Any GalleryItemDefinition::GetUserData() const {
    return m_userData;
}

}  // namespace velk
