// Export macro of the UI view interface library: marks what a host and this SDK's libraries
// call in it; everything else stays inside the shared library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_UIVIEW_API VELK_VISIBLE
