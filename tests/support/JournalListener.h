// Journal listeners that stop listening when they go: one hands every record to a function, the
// other writes each record onto a road of texts, in the form the tests compare roads in.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "VelkDevService/StringUtil.h"
#include "VelkJournalInterface/JournalProvider.h"

namespace velk::test {

// Hands every journal record to `log` while it lives.
class JournalListener {
public:
    explicit JournalListener(JournalProvider::Listener log) {
        JournalProvider::SetListener(std::move(log));
    }
    JournalListener(const JournalListener&) = delete;
    JournalListener& operator=(const JournalListener&) = delete;
    ~JournalListener() { JournalProvider::SetListener(nullptr); }
};

// A journal record as a road shows it: "journal <kind> <control id>".
inline std::string JournalLine(const JournalRecord& record) {
    return "journal " + std::to_string(record.kind) + " " + StringUtil::ToString(record.controlId);
}

// Writes every journal record onto `road` while it lives. Declared after the road (and after
// whatever it should not hear announce its destruction), so that it stops first.
class JournalOnRoad : public JournalListener {
public:
    explicit JournalOnRoad(std::vector<std::string>& road)
        : JournalListener(
              [&road](const JournalRecord& record) { road.push_back(JournalLine(record)); }) {}
};

}  // namespace velk::test
