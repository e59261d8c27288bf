// The kind of a control definition, as GetType answers it. References answer the kind of
// definition they stand for, also once it is gone; -1 is the plain state holder and a menu item.
#pragma once

namespace velk {

enum ControlDefinitionType : int {
    CDT_Unknown = -1,  // the plain state holder and a menu item
    CDT_CommandButton = 0,
    CDT_CommandButtonMenu = 1,
    CDT_CommandMenuItem = 2,  // also the menu-item container
    CDT_ComboBox = 3,
    CDT_Gallery = 4,
    CDT_GalleryItem = 5,
    CDT_LineEdit = 6,
    CDT_Label = 7,
    CDT_ProgressBar = 8,
    CDT_CheckBoxGroup = 9,
    CDT_CheckBox = 10,
    CDT_RadioButtonGroup = 11,
    CDT_RadioButton = 12,
};

}  // namespace velk
