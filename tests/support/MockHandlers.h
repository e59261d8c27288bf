// GoogleMock doubles for a kind's handlers: the handler of its own event, and its control handler,
// which is asked about visibility and enablement, notified of changes, and tells when it goes. A
// kind names its pair once, e.g.
//   using MockComboBoxHandler = test::MockControlHandler<IComboBoxHandler, ComboBoxEventArgs>;
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace velk::test {

template <class Handler, class Args>
class MockEventHandler : public Handler {
public:
    MOCK_METHOD(void, On, (Args*), (override));
};

template <class Handler, class Args>
class MockControlHandler : public Handler {
public:
    ~MockControlHandler() override {
        if (onDestroyed) {
            onDestroyed();
        }
    }
    MOCK_METHOD(bool, IsVisible, (), (override));
    MOCK_METHOD(bool, IsEnabled, (), (override));
    MOCK_METHOD(void, Notify, (Args*), (override));

    // A nice mock answering `visible` and `enabled`, handing every notification to `onNotify`
    // when one is given; the caller owns it.
    static MockControlHandler* MakeNice(bool visible, bool enabled,
                                        std::function<void(Args*)> onNotify = nullptr) {
        auto* pHandler = new ::testing::NiceMock<MockControlHandler>();
        ON_CALL(*pHandler, IsVisible()).WillByDefault(::testing::Return(visible));
        ON_CALL(*pHandler, IsEnabled()).WillByDefault(::testing::Return(enabled));
        if (onNotify) {
            ON_CALL(*pHandler, Notify(::testing::_)).WillByDefault(std::move(onNotify));
        }
        return pHandler;
    }

    std::function<void()> onDestroyed;
};

}  // namespace velk::test
