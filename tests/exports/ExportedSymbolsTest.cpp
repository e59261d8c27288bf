// The shared library's dynamic symbol table against the list of what a host may reach directly:
// every class of the list is exported, and nothing of the library's own outside it is. The
// interfaces (I...) are the interface library's declarations and may appear wherever they are
// used.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// What a host may reach: a whole class, or "Class::Member" where one member alone is exported.
const char* const kExported[] = {
    "CommandButtonDefinition",
    "GalleryDefinition",
    "GalleryItemDefinition",
    "LineEditDefinition",
    "ControlDefinition",
    "CommandButtonMenuDefinition::SetCommandId",
    "CheckBoxGroupDefinitionReference",
    "ComboBoxDefinitionReference",
    "GalleryDefinitionReference",
    "LineEditDefinitionReference",
    "RadioButtonGroupDefinitionReference",
    "ControlDefinitionChangeEvent",
    "LineEditEvent",
    "LineEditEventArgs",
    "GalleryEvent",
    "GalleryEventArgs",
    "UiEditModeEvent",
    "UiEditModeEventArgs",
    // One entry, split to fit the line.
    ("Event<IControlDefinition, IControlDefinitionChangeEvent, "
     "IControlDefinitionChangeEventHandler, ControlDefinitionChangeEventArgs>"),
    "Event<ILineEditDefinition, ILineEditEvent, ILineEditEventHandler, LineEditEventArgs>",
    "Event<IGalleryDefinition, IGalleryEvent, IGalleryEventHandler, GalleryEventArgs>",
    "Event<IUiEditModeManager, IUiEditModeEvent, IUiEditModeEventHandler, UiEditModeEventArgs>",
    "JournalControlDefinitionChangeHandler",
    "LineEditTextChangeFlag",
    "RadioButtonGroupStateChangeFlag",
    "ControlDefinitionFactory",
    "ControlDefinitionLibrary",
    "ControlDefinitionUtil",
    "UiManager",
    "UiEditModeManager",
    "UiEventManager",
};

// Namespaces inside velk whose members count by their own names.
const char* const kNamespaces[] = {"anyimpl"};

// The demangled names of the library's defined dynamic symbols.
std::vector<std::string> DynamicSymbols(const std::string& library) {
    const std::string command = "nm -DC --defined-only '" + library + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> symbols;
    if (!pipe) {
        return symbols;
    }
    std::string line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        line += buffer;
        if (line.empty() || line.back() != '\n') {
            continue;  // a line longer than the buffer
        }
        line.pop_back();
        // "address type name"
        const auto first = line.find(' ');
        const auto second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second != std::string::npos) {
            symbols.push_back(line.substr(second + 1));
        }
        line.clear();
    }
    return symbols;
}

// Removes every "velk::" (template arguments included), so names read as the list writes them.
std::string Unqualified(std::string name) {
    const std::string prefix = "velk::";
    for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
        name.erase(at, prefix.size());
    }
    return name;
}

// The first component of a qualified name, template arguments included: "A<B::C>::f()" ->
// "A<B::C>".
std::string FirstComponent(const std::string& name, std::string* pRest) {
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && (c == '(' || c == ' ' || c == '*' || c == '&')) {
            *pRest = "";
            return name.substr(0, i);
        } else if (depth == 0 && name.compare(i, 2, "::") == 0) {
            *pRest = name.substr(i + 2);
            return name.substr(0, i);
        }
    }
    *pRest = "";
    return name;
}

struct LibrarySymbol {
    std::string owner;   // the class (or free function) it belongs to
    std::string member;  // the member's name, empty for the class's own type data
};

// The library's own part of a symbol, or nothing for the standard library's and others'.
bool OwnSymbol(std::string symbol, LibrarySymbol& result) {
    static const char* const kPrefixes[] = {"typeinfo name for ",  "typeinfo for ",
                                            "vtable for ",         "VTT for ",
                                            "guard variable for ", "non-virtual thunk to ",
                                            "virtual thunk to ",   "construction vtable for "};
    bool typeData = false;
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const char* prefix : kPrefixes) {
            const std::string p(prefix);
            if (symbol.compare(0, p.size(), p) == 0) {
                symbol.erase(0, p.size());
                typeData = typeData || p.find("thunk") == std::string::npos;
                stripped = true;
            }
        }
    }
    if (symbol.compare(0, 6, "velk::") != 0) {
        return false;
    }
    std::string rest;
    std::string owner = FirstComponent(symbol.substr(6), &rest);
    for (const char* space : kNamespaces) {
        if (owner == space && !rest.empty()) {
            std::string inner;
            owner += "::" + FirstComponent(rest, &inner);
            rest = inner;
        }
    }
    std::string member;
    if (!typeData) {
        std::string after;
        member = Unqualified(FirstComponent(rest, &after));
    }
    result = {Unqualified(owner), member};
    return true;
}

// "IName" (or "ns::IName"): an interface.
bool IsInterface(const std::string& owner) {
    const auto at = owner.rfind("::");
    const std::string name = at == std::string::npos ? owner : owner.substr(at + 2);
    return name.size() > 1 && name[0] == 'I' && std::isupper(static_cast<unsigned char>(name[1]));
}

TEST(ExportedSymbols, ExactlyTheListedClassesAreExported) {
    const auto symbols = DynamicSymbols(VELK_LIBRARY_PATH);
    ASSERT_FALSE(symbols.empty()) << "nm read nothing from " << VELK_LIBRARY_PATH;

    std::map<std::string, std::set<std::string>> allowed;  // class -> members, empty: all
    for (const char* entry : kExported) {
        const std::string text(entry);
        const auto at = text.rfind("::");
        if (at == std::string::npos || text.find('<') != std::string::npos) {
            allowed[text];
        } else {
            allowed[text.substr(0, at)].insert(text.substr(at + 2));
        }
    }

    std::set<std::string> seen;
    std::set<std::string> unexpected;
    for (const auto& symbol : symbols) {
        LibrarySymbol own;
        if (!OwnSymbol(symbol, own) || IsInterface(own.owner)) {
            continue;
        }
        const auto it = allowed.find(own.owner);
        if (it == allowed.end()) {
            unexpected.insert(own.owner);
            continue;
        }
        if (!it->second.empty() && it->second.count(own.member) == 0) {
            unexpected.insert(own.owner + "::" + (own.member.empty() ? "<type>" : own.member));
            continue;
        }
        seen.insert(it->second.empty() ? own.owner : own.owner + "::" + own.member);
    }

    for (const char* entry : kExported) {
        EXPECT_EQ(seen.count(entry), 1u) << "must be exported and is not: " << entry;
    }
    for (const auto& name : unexpected) {
        ADD_FAILURE() << "exported and must not be: " << name;
    }
}

}  // namespace
