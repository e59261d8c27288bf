// A host fires a gallery's event, as only code outside the library does: built against the
// shared library alone, it makes a gallery through the factory the library stored at load, builds
// the arguments itself and emits them, and its handler reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Event/GalleryEvent.h"
#include "Event/GalleryEventArgs.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "interface/Any.h"
#include "interface/IControlDefinitionFactory.h"
#include "interface/IGalleryDefinition.h"
#include "interface/IGalleryItemDefinition.h"
#include "interface/OwnerPtr.h"

namespace velk {
namespace {

class HostGalleryHandler : public IGalleryEventHandler {
public:
    struct Call {
        const IEvent* pEvent;
        int type;
        std::wstring currentItemId;  // empty: none
    };

    void On(IGalleryEventArgs* pArgs) override {
        const IGalleryItemDefinition* pItem = pArgs->GetCurrentItem();
        calls.push_back(Call{pArgs->GetEvent(), static_cast<int>(pArgs->GetType()),
                             pItem == nullptr ? std::wstring() : pItem->GetId()});
    }

    std::vector<Call> calls;
};

TEST(GalleryEventHost, AHostFiresTheGalleryEventWithArgumentsOfItsOwn) {
    // IControlDefinitionFactory::m_pFactory, as the stand-in lets a host read it.
    IControlDefinitionFactory* pFactory = GUiBaseInterfaceProvider::GetControlDefinitionFactory();
    ASSERT_NE(pFactory, nullptr) << "the library's factory is made at load";
    OwnerPtr<IGalleryDefinition> opGallery =
        pFactory->CreateGallery(L"host.gallery", L"Shapes", 3, 32, 32);
    ASSERT_TRUE(opGallery);
    ASSERT_TRUE(opGallery->AddItem(L"circle", L"Circle", L"", L"", Any()));
    ASSERT_TRUE(opGallery->AddItem(L"square", L"Square", L"", L"", Any()));
    IGalleryEvent* pGalleryEvent = opGallery->GetEvent();
    auto* pEvent = dynamic_cast<GalleryEvent*>(pGalleryEvent);
    ASSERT_NE(pEvent, nullptr);
    HostGalleryHandler handler;
    ASSERT_TRUE(pGalleryEvent->Add(&handler));
    EXPECT_EQ(pEvent->GetHandlerCount(), 1);

    GalleryEventArgs args(static_cast<GalleryEventType>(2), 1, L"picked");
    EXPECT_EQ(args.GetEvent(), nullptr) << "not emitted yet";
    pEvent->Emit(&args);

    ASSERT_EQ(handler.calls.size(), 1U);
    EXPECT_EQ(handler.calls[0].pEvent, pGalleryEvent);
    EXPECT_EQ(handler.calls[0].type, 2);
    EXPECT_EQ(handler.calls[0].currentItemId, L"square");
    EXPECT_EQ(pGalleryEvent->GetSender(), opGallery.get());

    opGallery = nullptr;
    EXPECT_EQ(args.GetEvent(), nullptr) << "the link to the event is weak";
}

}  // namespace
}  // namespace velk
