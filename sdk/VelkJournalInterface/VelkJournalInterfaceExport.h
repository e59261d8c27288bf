// Export macro of the journal interface library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_JOURNAL_API VELK_VISIBLE
