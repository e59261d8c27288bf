// GoogleMock doubles for a kind's handlers: the handler of its own event, and its control handler,
// which is asked about visibility and enablement, notified of changes, and tells when it goes. A
// kind names its pair once, e.g.
//   using MockComboBoxHandler = test::MockControlHandler<IComboBoxHandler, ComboBoxEventArgs>;
#pragma once

#include <gmock/gmock.h>

#include <functional>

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

    std::function<void()> onDestroyed;
};

}  // namespace velk::test
