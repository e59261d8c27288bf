// Export macro of the GUI base interface library: marks its access points and the provider
// through which a host or a test sets them; everything else stays inside the shared library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_GUIBASE_INTERFACE_API VELK_VISIBLE
