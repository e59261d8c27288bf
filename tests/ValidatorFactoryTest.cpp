// The validator factory: what it builds, with which arguments in which order, who owns the
// result, and its registration through IValidatorFactory::Set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "CollectionValidatorImpl.h"
#include "NumberValidatorImpl.h"
#include "SequenceValidatorImpl.h"
#include "TsValueValidator/NumberValidator.h"
#include "TsValueValidator/SequenceValidator.h"
#include "TsValueValidator/SetValidator.h"
#include "TsValueValidator/ValueValidatorProvider.h"
#include "ValidatorFactory.h"
#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "interface/OwnerPtrDeleter.h"

namespace velk {
namespace {

// The constructor a value validator was built with, as a call: "Number(1.5, 9.5, t, 1, 0, 2)".
std::wstring DescribeConstruction(const ValidatorBase* pValidator) {
    // Streaming into a wide text prints a bool as 1 or 0 and a double without trailing zeros, so
    // 1.5 gives "1.5", -4 gives "-4" and true gives "1". The expected texts in CreateCases depend
    // on this formatting.
    std::wostringstream text;
    if (auto* pNumber = dynamic_cast<const NumberValidator<double>*>(pValidator)) {
        text << L"Number(";
        // A default-constructed validator prints empty parentheses. "Number()" therefore proves
        // that the constructor without arguments ran, and not the full one with values that happen
        // to match the defaults.
        if (!pNumber->IsDefaultConstructed()) {
            // The decimals come last here, although the factory takes them third:
            // CreateNumberValidator(1.5, 9.5, 2, t, true, false) must end up as "Number(1.5, 9.5,
            // t, 1, 0, 2)".
            text << pNumber->GetMinimum() << L", " << pNumber->GetMaximum() << L", "
                 << pNumber->GetConstructorTip() << L", " << pNumber->IsMinimumIncluded() << L", "
                 << pNumber->IsMaximumIncluded() << L", " << pNumber->GetMaxDecimals();
        }
    } else if (auto* pSequence = dynamic_cast<const SequenceValidator*>(pValidator)) {
        text << L"Sequence(";
        if (!pSequence->IsDefaultConstructed()) {
            text << pSequence->GetMinimum() << L", " << pSequence->GetMaximum() << L", "
                 << pSequence->GetStep() << L", " << pSequence->GetOrigin() << L", "
                 << pSequence->GetConstructorTip();
        }
    } else if (auto* pSet = dynamic_cast<const SetValidator<double>*>(pValidator)) {
        text << L"Set(";
        if (!pSet->IsDefaultConstructed()) {
            text << L"{";
            // Empty before the first value and a comma afterwards, so no values print as "{}" and
            // two print as "{0.5, 3}".
            const wchar_t* separator = L"";
            for (double value : pSet->GetValues()) {
                text << separator << value;
                separator = L", ";
            }
            text << L"}, " << pSet->GetConstructorTip();
        }
    } else {
        // Both words are returned without the closing parenthesis, so neither can equal an
        // expected text of CreateCases, and a failing comparison shows whether the validator was
        // null or of another type.
        return pValidator == nullptr ? L"none" : L"unknown";
    }
    text << L")";
    return text.str();
}

// Calls the protected IValidatorFactory::Set, to put the load-time factory back after a test
// has unregistered it; builds nothing itself.
class SetCaller final : public IValidatorFactory {
public:
    void Call(IValidatorFactory* pFactory) { Set(pFactory); }
    OwnerPtr<IGUiValidator> CreateNumberValidator(double, double, int, const std::wstring&, bool,
                                                  bool) override {
        return {};
    }
    OwnerPtr<IGUiValidator> CreateNumberValidator() override { return {}; }
    OwnerPtr<IGUiValidator> CreateSequenceValidator(int, int, int, int,
                                                    const std::wstring&) override {
        return {};
    }
    OwnerPtr<IGUiValidator> CreateSequenceValidator() override { return {}; }
    OwnerPtr<IGUiValidator> CreateCollectionValidator(const std::set<double>&,
                                                      const std::wstring&) override {
        return {};
    }
};

// One factory call together with everything its result is checked against. The tests loop over
// these cases, so a new create operation is covered by adding a case.
struct CreateCase {
    const char* call;
    // Takes the interface, so each call goes through the virtual functions and not through
    // ValidatorFactory directly.
    std::function<OwnerPtr<IGUiValidator>(IValidatorFactory&)> create;
    // A reference is enough, because the object that typeid yields lives until the program ends.
    const std::type_info& wrapperType;
    // A function pointer hides the wrapper type, which differs from case to case, behind one
    // signature; each case fills it with an instance of HasDeleterOf.
    bool (*hasWrapperDeleter)(const DeleterBase*);
    // The text DescribeConstruction must give for the validator inside the wrapper.
    std::wstring builds;
};

// True only if the deleter was made for exactly this wrapper class. A null pDeleter gives false,
// since dynamic_cast of a null pointer is null.
template <class TWrapper>
bool HasDeleterOf(const DeleterBase* pDeleter) {
    return dynamic_cast<const OwnerPtrDeleter<TWrapper, false>*>(pDeleter) != nullptr;
}

const std::vector<CreateCase>& CreateCases() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and the tests share one list.
    static const std::vector<CreateCase> cases = {
        {"CreateNumberValidator(1.5, 9.5, 2, t, true, false)",
         [](IValidatorFactory& f) {
             // The two limits differ and so do the two flags, so swapping either pair on the way
             // to the validator changes the text.
             return f.CreateNumberValidator(1.5, 9.5, 2, L"t", true, false);
         },
         typeid(NumberValidatorImpl), &HasDeleterOf<NumberValidatorImpl>,
         L"Number(1.5, 9.5, t, 1, 0, 2)"},
        {"CreateNumberValidator(-4, 0.25, 0, u, false, true)",
         [](IValidatorFactory& f) {
             // The flags are the reverse of the case before, so a factory that passed fixed flags
             // would fail one of the two. A negative minimum and zero decimals are covered here
             // too.
             return f.CreateNumberValidator(-4, 0.25, 0, L"u", false, true);
         },
         typeid(NumberValidatorImpl), &HasDeleterOf<NumberValidatorImpl>,
         L"Number(-4, 0.25, u, 0, 1, 0)"},
        {"CreateNumberValidator()", [](IValidatorFactory& f) { return f.CreateNumberValidator(); },
         typeid(NumberValidatorImpl), &HasDeleterOf<NumberValidatorImpl>, L"Number()"},
        {"CreateSequenceValidator(1, 2, 3, 4, t)",
         [](IValidatorFactory& f) { return f.CreateSequenceValidator(1, 2, 3, 4, L"t"); },
         typeid(SequenceValidatorImpl), &HasDeleterOf<SequenceValidatorImpl>,
         L"Sequence(1, 2, 3, 4, t)"},
        {"CreateSequenceValidator(9, -7, 0, 5, empty tip)",
         [](IValidatorFactory& f) { return f.CreateSequenceValidator(9, -7, 0, 5, L""); },
         typeid(SequenceValidatorImpl), &HasDeleterOf<SequenceValidatorImpl>,
         L"Sequence(9, -7, 0, 5, )"},
        {"CreateSequenceValidator()",
         [](IValidatorFactory& f) { return f.CreateSequenceValidator(); },
         typeid(SequenceValidatorImpl), &HasDeleterOf<SequenceValidatorImpl>, L"Sequence()"},
        {"CreateCollectionValidator({}, t)",
         [](IValidatorFactory& f) { return f.CreateCollectionValidator({}, L"t"); },
         typeid(CollectionValidatorImpl), &HasDeleterOf<CollectionValidatorImpl>, L"Set({}, t)"},
        {"CreateCollectionValidator({3, 0.5}, 集合)",
         [](IValidatorFactory& f) {
             // Given out of order on purpose: the std::set parameter sorts the values, hence
             // "{0.5, 3}" in the expected text. The tip also checks that characters outside ASCII
             // survive.
             return f.CreateCollectionValidator({3, 0.5}, L"集合");
         },
         typeid(CollectionValidatorImpl), &HasDeleterOf<CollectionValidatorImpl>,
         L"Set({0.5, 3}, 集合)"},
    };
    return cases;
}

// Tests that build factories of their own put the load-time one back as the registered factory.
class ValidatorFactoryTest : public ::testing::Test {
protected:
    // Runs after the test body, when its local factories are already destroyed and have left null
    // registered. Without this step the next test would start with no registered factory.
    void TearDown() override { SetCaller().Call(m_pLoaded); }

    // Read while the fixture is constructed, before the test body can build a factory that
    // replaces the registration. Each test gets a new fixture, so the value is right only as long
    // as every earlier test has restored it.
    IValidatorFactory* const m_pLoaded = GUiBaseInterfaceProvider::GetValidatorFactory();
};

TEST_F(ValidatorFactoryTest, EachOperationBuildsItsWrapperOverOneValidatorWithArgumentsInOrder) {
    ValidatorFactory factory;
    for (const CreateCase& c : CreateCases()) {
        SCOPED_TRACE(c.call);
        // The count is compared as a difference, because validators made by earlier cases and
        // tests are included in it.
        const std::size_t createdBefore = ValueValidatorProvider::GetCreatedCount();
        OwnerPtr<IGUiValidator> result = c.create(factory);
        ASSERT_TRUE(result);
        // Applied to a reference to a polymorphic class, typeid gives the type of the actual
        // object, not IGUiValidator.
        const IGUiValidator& wrapper = *result;
        EXPECT_EQ(typeid(wrapper), c.wrapperType);
        EXPECT_TRUE(c.hasWrapperDeleter(result.GetDeleter()));
        EXPECT_EQ(ValueValidatorProvider::GetCreatedCount(), createdBefore + 1);
        // The count rose by exactly one, so the last created validator is the one this call made.
        EXPECT_EQ(DescribeConstruction(ValueValidatorProvider::GetLastCreated()), c.builds);
    }
}

TEST_F(ValidatorFactoryTest, DestroyingTheResultDestroysWrapperAndValidator) {
    ValidatorFactory factory;
    for (const CreateCase& c : CreateCases()) {
        SCOPED_TRACE(c.call);
        OwnerPtr<IGUiValidator> result = c.create(factory);
        // Must be fetched right after the create call, before another validator can become the
        // last created one.
        const ValidatorBase* pValidator = ValueValidatorProvider::GetLastCreated();
        ASSERT_TRUE(ValueValidatorProvider::IsAlive(pValidator));
        const std::size_t destroyedBefore = ValueValidatorProvider::GetDestroyedCount();
        // Assigning null makes the owner delete the wrapper, and the wrapper must take its
        // validator with it. From here on pValidator dangles and may only be passed on as an
        // address, never dereferenced.
        result = nullptr;
        EXPECT_FALSE(ValueValidatorProvider::IsAlive(pValidator));
        EXPECT_EQ(ValueValidatorProvider::GetDestroyedCount(), destroyedBefore + 1);
    }
}

TEST_F(ValidatorFactoryTest, TwoCallsGiveDistinctWrappersAndValidators) {
    ValidatorFactory factory;
    for (const CreateCase& c : CreateCases()) {
        SCOPED_TRACE(c.call);
        // The first result stays alive while the second is made. Otherwise the allocator could
        // hand out the same address again and the comparisons below would prove nothing.
        OwnerPtr<IGUiValidator> first = c.create(factory);
        const ValidatorBase* pFirstValidator = ValueValidatorProvider::GetLastCreated();
        OwnerPtr<IGUiValidator> second = c.create(factory);
        const ValidatorBase* pSecondValidator = ValueValidatorProvider::GetLastCreated();
        EXPECT_NE(first.get(), second.get());
        EXPECT_NE(pFirstValidator, pSecondValidator);
        EXPECT_TRUE(ValueValidatorProvider::IsAlive(pFirstValidator));
        EXPECT_TRUE(ValueValidatorProvider::IsAlive(pSecondValidator));
    }
}

TEST_F(ValidatorFactoryTest, CollectionWrapperDefaultConstructorBuildsADefaultSetValidator) {
    // Constructed directly, because the factory interface has no collection operation without
    // arguments. "Set()" differs from the "Set({}, t)" that an explicitly empty set gives.
    CollectionValidatorImpl wrapper;
    EXPECT_EQ(DescribeConstruction(ValueValidatorProvider::GetLastCreated()), L"Set()");
}

TEST_F(ValidatorFactoryTest, TheLoadTimeFactoryIsRegistered) {
    // The list also holds the calls made by earlier tests and their TearDown, so only its front
    // tells about loading.
    const std::vector<IValidatorFactory*> calls =
        GUiBaseInterfaceProvider::GetValidatorFactorySetCalls();
    ASSERT_FALSE(calls.empty());
    IValidatorFactory* pLoaded = calls.front();  // the first Set ever made, during load
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_NE(dynamic_cast<ValidatorFactory*>(pLoaded), nullptr);
    // Holds in any test order only because TearDown registers the loaded factory again.
    EXPECT_EQ(GUiBaseInterfaceProvider::GetValidatorFactory(), pLoaded);
    EXPECT_TRUE(pLoaded->CreateNumberValidator());
}

TEST_F(ValidatorFactoryTest, EveryFactoryRegistersWhenBuiltAndPassesNullWhenDestroyed) {
    // The number of earlier calls doubles as the index of the first new one: with 5 calls before,
    // the constructor's call is at 5 and the destructor's at 6.
    const std::size_t before = GUiBaseInterfaceProvider::GetValidatorFactorySetCalls().size();
    const IValidatorFactory* pAddress = nullptr;
    {
        ValidatorFactory factory;
        // Kept for comparing with the recorded call after the factory is gone; it must not be
        // dereferenced then.
        pAddress = &factory;
        EXPECT_EQ(GUiBaseInterfaceProvider::GetValidatorFactory(), &factory);
    }
    EXPECT_EQ(GUiBaseInterfaceProvider::GetValidatorFactory(), nullptr);
    const std::vector<IValidatorFactory*> calls =
        GUiBaseInterfaceProvider::GetValidatorFactorySetCalls();
    ASSERT_EQ(calls.size(), before + 2);
    EXPECT_EQ(calls[before], pAddress);
    EXPECT_EQ(calls[before + 1], nullptr);
}

TEST_F(ValidatorFactoryTest, DestroyingAnyFactoryUnregistersWhicheverIsRegistered) {
    const std::size_t before = GUiBaseInterfaceProvider::GetValidatorFactorySetCalls().size();
    auto pFirst = std::make_unique<ValidatorFactory>();
    auto pSecond = std::make_unique<ValidatorFactory>();
    ASSERT_EQ(GUiBaseInterfaceProvider::GetValidatorFactory(), pSecond.get());
    // The first factory is no longer the registered one, yet its destructor still passes null and
    // so removes the second, which is alive.
    pFirst.reset();
    EXPECT_EQ(GUiBaseInterfaceProvider::GetValidatorFactory(), nullptr);
    pSecond.reset();
    const std::vector<IValidatorFactory*> calls =
        GUiBaseInterfaceProvider::GetValidatorFactorySetCalls();
    // Two constructions and two destructions make four calls: first, second, null, null. The last
    // null arrives although nothing is registered any more.
    ASSERT_EQ(calls.size(), before + 4);
    EXPECT_EQ(calls[before + 2], nullptr);
    EXPECT_EQ(calls[before + 3], nullptr);
}

}  // namespace
}  // namespace velk
