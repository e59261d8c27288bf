// Export macro of the journal interface library: marks what a host and this SDK's libraries
// call in it; everything else stays inside the shared library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_JOURNAL_API VELK_VISIBLE
