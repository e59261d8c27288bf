// Export macro of the developer-services library, and the visibility every interface keeps so
// that run-time type information and dynamic_cast work across the libraries of the SDK.
#pragma once

#define VELK_VISIBLE __attribute__((visibility("default")))

#define VELK_DEVSERVICE_API VELK_VISIBLE

// Interfaces (I...) and classes used in dynamic_cast across libraries.
#define VELK_INTERFACE VELK_VISIBLE
