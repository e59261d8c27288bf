// Export macro of the UI view interface library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_UIVIEW_API VELK_VISIBLE
