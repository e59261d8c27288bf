// Every test starts from the stand-ins' defaults and empty logs, whatever the test before did.
#include <gtest/gtest.h>

#include "ExecutablePath.h"
#include "TsValueValidator/ValueValidatorProvider.h"
#include "VelkCommandAction/CommandActionProvider.h"
#include "VelkCommandInterface/CommandManagerProvider.h"
#include "VelkDevService/AssertHelper.h"
#include "VelkDevService/DebugMessageMgr.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "VelkGUiBaseInterface/RecordingUiEditMode.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "VelkModelInterface/EditModeProvider.h"
#include "VelkUiViewInterface/UiDocumentViewManagerProvider.h"

namespace {

// GoogleTest calls OnTestStart before it constructs the test's fixture, so what a fixture's
// constructor or SetUp configures afterwards stays in force. What SetUpTestSuite configures does
// not: it runs before the first OnTestStart and is reset here.
class ResetStandIns : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        velk::ExecutablePath::ResetLinkReader();
        velk::CommandManagerProvider::Reset();
        velk::CommandManagerProvider::ClearDefaultLookups();
        velk::UiDocumentViewManagerProvider::Reset();
        velk::JournalProvider::Reset();
        velk::JournalProvider::ClearRecords();
        // A listener left by an earlier test may still refer to that test's locals, so it is
        // dropped rather than carried over.
        velk::JournalProvider::SetListener(nullptr);
        velk::GUiBaseInterfaceProvider::Reset();
        velk::RecordingUiEditMode::ClearCallLog();
        velk::AssertHelper::ClearRecords();
        velk::AssertHelper::SetEnabled(false);
        velk::DebugMessageMgr::ClearWarnings();
        velk::DebugMessageMgr::SetListener(nullptr);
        velk::ValueValidatorProvider::Reset();
        velk::CommandActionProvider::Reset();
        velk::EditModeProvider::Reset();
    }
};

// Initialising this constant runs the lambda during static initialisation, ahead of RUN_ALL_TESTS.
// Append hands the listener to GoogleTest, which deletes it, so it must stay a plain new and not
// be freed here.
const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStandIns());
    return true;
}();

}  // namespace
