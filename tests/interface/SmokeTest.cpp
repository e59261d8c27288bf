/*
 * Compiles these headers together in one translation unit, so that a conflict between them breaks
 * the build, then runs a small check.
 */
#include <gtest/gtest.h>

#include "Event/Event.h"
#include "VelkCommandInterface/ICommandManager.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkJournalInterface/IJournalManager.h"
#include "VelkUiViewInterface/IUiDocumentViewManager.h"
#include "interface/Any.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEventArgs.h"
#include "interface/IControlDefinitionChangeEventHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/PublicDirty/FindByIdPredicate.h"
#include "interface/WeakPtr.h"

TEST(Smoke, Builds) {
    velk::OwnerPtr<int> p(new int(3));
    EXPECT_EQ(*p, 3);
    // Calls out of the headers, so the test program must also link with the journal code.
    EXPECT_NE(velk::IJournalManager::Get(), nullptr);
}
