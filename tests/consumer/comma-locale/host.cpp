// A host that takes the user's locale, as a GUI host does, run under one that writes numbers
// with a decimal comma: a line edit made from a number through the factory reads with a point,
// and a number validator from the validator factory reads a point.
#include <clocale>
#include <cstring>
#include <iostream>
#include <string>

#include "VelkGUiBaseInterface/GUiBaseInterfaceProvider.h"
#include "interface/IControlDefinitionFactory.h"
#include "interface/IGUiValidator.h"
#include "interface/ILineEditDefinition.h"
#include "interface/IValidatorFactory.h"
#include "interface/OwnerPtr.h"

int main() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::cerr << "the locale taken from the environment has no decimal comma\n";
        return 1;
    }
    velk::IControlDefinitionFactory* pFactory =
        velk::GUiBaseInterfaceProvider::GetControlDefinitionFactory();
    velk::IValidatorFactory* pValidatorFactory =
        velk::GUiBaseInterfaceProvider::GetValidatorFactory();
    if (pFactory == nullptr || pValidatorFactory == nullptr) {
        std::cerr << "no factory in an access point\n";
        return 1;
    }

    const velk::OwnerPtr<velk::ILineEditDefinition> lineEdit =
        pFactory->CreateLineEdit(L"host.width", L"width", 3.25, 2);
    const std::wstring text = lineEdit->GetText();
    if (text != L"3.25") {
        std::cerr << "the line edit made from 3.25 with 2 decimals reads \""
                  << std::string(text.begin(), text.end()) << "\"\n";
        return 1;
    }
    const velk::OwnerPtr<velk::IGUiValidator> validator =
        pValidatorFactory->CreateNumberValidator(3.1, 3.3, 2, L"", true, true);
    if (!validator->ValidateInput(L"3.25")) {
        std::cerr << "the number validator over [3.1, 3.3] refuses \"3.25\"\n";
        return 1;
    }
    std::cout << "comma-locale host: the line edit reads 3.25, the validator accepts it\n";
    return 0;
}
