// Export macro of the GUI base interface library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_GUIBASE_INTERFACE_API VELK_VISIBLE
