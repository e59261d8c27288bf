// What a gallery event announces. The code that fires the event defines the values; this library
// fires none and defines none.
#pragma once

namespace velk {

enum GalleryEventType : int {};

}  // namespace velk
