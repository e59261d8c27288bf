// The library's hot paths beside their floors, in one program so that every ratio comes from one
// run: event emission, journaled changes, the definition library and definition references.
// Every benchmark also reports "allocs", the operator new calls per operation of its timed part.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "BenchHandlers.h"
#include "ControlDefinition/CheckBoxGroupDefinition.h"
#include "ControlDefinition/ComboBoxDefinition.h"
#include "ControlDefinition/ComboBoxDefinitionReference.h"
#include "ControlDefinition/CommandButtonDefinition.h"
#include "ControlDefinition/CommandButtonMenuDefinition.h"
#include "ControlDefinition/ControlDefinitionLibrary.h"
#include "ControlDefinition/GalleryDefinition.h"
#include "ControlDefinition/LabelDefinition.h"
#include "ControlDefinition/LineEditDefinition.h"
#include "ControlDefinition/ProgressBarDefinition.h"
#include "ControlDefinition/RadioButtonGroupDefinition.h"
#include "Event/ControlDefinitionChangeEventArgs.h"
#include "Event/Event.h"
#include "VelkDevService/DebugMessageMgr.h"
#include "VelkJournalInterface/IJournalManager.h"
#include "VelkJournalInterface/JournalProvider.h"
#include "interface/IControlDefinition.h"
#include "interface/IControlDefinitionChangeEvent.h"
#include "interface/IControlDefinitionChangeEventHandler.h"
#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"
#include "support/AllocationCounter.h"

namespace velk::bench {
namespace {

using TemplateEvent = Event<IControlDefinition, IControlDefinitionChangeEvent,
                            IControlDefinitionChangeEventHandler, ControlDefinitionChangeEventArgs>;
using HandlerLink = WeakPtr<IControlDefinitionChangeEventHandler>;

// Counts the allocations of a benchmark's timed part only: the work done while the timer is
// paused (clearing a log that would otherwise grow without end) is left out.
class TimedAllocations {
public:
    template <class Work>
    void Untimed(benchmark::State& state, Work&& work) {
        m_counted += m_counter.NewCount();
        state.PauseTiming();
        work();
        state.ResumeTiming();
        m_counter.Restart();
    }

    // Leaves out the work since the last restart.
    void Skip() { m_counter.Restart(); }
    // Counts the work since the last restart.
    void Take() {
        m_counted += m_counter.NewCount();
        m_counter.Restart();
    }

    void Report(benchmark::State& state, double operationsPerIteration = 1.0) {
        Take();
        state.counters["allocs"] =
            static_cast<double>(m_counted) /
            (static_cast<double>(state.iterations()) * operationsPerIteration);
    }

private:
    test::AllocationCounter m_counter;
    std::size_t m_counted = 0;
};

double Seconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

// ---------------------------------------------------------------------------------------------
// Event emission

// N handlers of another translation unit, registered on an event of the template.
struct Audience {
    explicit Audience(int count) : event(L"BenchEvent", nullptr) {
        for (int i = 0; i < count; ++i) {
            handlers.push_back(std::make_unique<CountingHandler>());
            event.Add(handlers.back().get());
        }
    }

    // Destroys every second handler without deleting it from the event.
    void KillHalf() {
        for (std::size_t i = 1; i < handlers.size(); i += 2) {
            handlers[i].reset();
        }
    }

    std::vector<std::unique_ptr<CountingHandler>> handlers;
    TemplateEvent event;
};

// The arguments are built once: their own link to the event is not the event's cost.
void BM_Emit(benchmark::State& state) {
    Audience audience(static_cast<int>(state.range(0)));
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    TimedAllocations allocations;
    for (auto _ : state) {
        audience.event.Emit(&args);
    }
    allocations.Report(state);
}
BENCHMARK(BM_Emit)->Arg(0)->Arg(1)->Arg(8)->Arg(64);

// The floor: a plain loop over links to the same handlers, reading each link and making the same
// virtual call.
void BM_Floor(benchmark::State& state) {
    Audience audience(static_cast<int>(state.range(0)));
    std::vector<HandlerLink> links;
    for (const auto& handler : audience.handlers) {
        links.emplace_back(handler.get());
    }
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    TimedAllocations allocations;
    for (auto _ : state) {
        for (const HandlerLink& link : links) {
            if (IControlDefinitionChangeEventHandler* pHandler = link.Get()) {
                pHandler->On(&args);
            }
        }
    }
    allocations.Report(state);
}
BENCHMARK(BM_Floor)->Arg(1)->Arg(4)->Arg(8)->Arg(32)->Arg(64);

// The first emission after half of the N handlers died: it calls the live half and drops the
// dead entries. Timed over a batch of events that share the handlers, one emission each.
void BM_EmitFirstAfterHalfDied(benchmark::State& state) {
    constexpr int kEvents = 64;
    const int count = static_cast<int>(state.range(0));
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    TimedAllocations allocations;
    for (auto _ : state) {
        Audience audience(count);
        std::vector<std::unique_ptr<TemplateEvent>> events;
        for (int i = 0; i < kEvents; ++i) {
            events.push_back(std::make_unique<TemplateEvent>(audience.event));
        }
        audience.KillHalf();
        allocations.Skip();
        const auto start = std::chrono::steady_clock::now();
        for (const auto& pEvent : events) {
            pEvent->Emit(&args);
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        allocations.Take();
        state.SetIterationTime(Seconds(elapsed) / kEvents);
        events.clear();
        allocations.Skip();
    }
    allocations.Report(state, kEvents);
}
// The setup dwarfs the timed part: a fixed number of batches keeps the run short.
BENCHMARK(BM_EmitFirstAfterHalfDied)->Arg(8)->Iterations(20000)->UseManualTime();
BENCHMARK(BM_EmitFirstAfterHalfDied)->Arg(64)->Iterations(3000)->UseManualTime();

// The steady state after that first emission: N/2 live handlers left; compare BM_Floor at N/2.
void BM_EmitAfterHalfDied(benchmark::State& state) {
    Audience audience(static_cast<int>(state.range(0)));
    audience.KillHalf();
    ControlDefinitionChangeEventArgs args(CDCT_StateChanged);
    audience.event.Emit(&args);
    TimedAllocations allocations;
    for (auto _ : state) {
        audience.event.Emit(&args);
    }
    allocations.Report(state);
}
BENCHMARK(BM_EmitAfterHalfDied)->Arg(8)->Arg(64);

// ---------------------------------------------------------------------------------------------
// Journaled changes: one setter of each kind that emits change kind 6.

class DroppingJournal : public IJournalManager {
public:
    void RecordDefinitionData(OwnerPtr<IJournalDefinitionData>) override {}
};

enum class Journal { Recording, Dropping };

// Installs the journal for one benchmark and restores the stand-in's default afterwards.
class JournalScope {
public:
    explicit JournalScope(Journal journal) {
        JournalProvider::Reset();
        JournalProvider::ClearRecords();
        if (journal == Journal::Dropping) {
            JournalProvider::Install(&m_dropping);
        }
    }
    JournalScope(const JournalScope&) = delete;
    JournalScope& operator=(const JournalScope&) = delete;
    ~JournalScope() {
        JournalProvider::Reset();
        JournalProvider::ClearRecords();
    }

private:
    DroppingJournal m_dropping;
};

// A definition and one of its setters, called with two values in turn so that every call is a
// change: each emits kind 6 (and whatever else the kind does on that change).
template <class Definition, class Set>
class Toggle {
public:
    Toggle(Definition* pDefinition, Set set) : m_opDefinition(pDefinition), m_set(set) {}

    void Change() {
        m_on = !m_on;
        m_set(*m_opDefinition, m_on);
    }

private:
    OwnerPtr<Definition> m_opDefinition;
    Set m_set;
    bool m_on = false;
};

template <class Definition, class Set>
Toggle<Definition, Set> MakeToggle(Definition* pDefinition, Set set) {
    return Toggle<Definition, Set>(pDefinition, set);
}

template <class Change>
void RunJournaledChange(benchmark::State& state, Journal journal, Change change) {
    const JournalScope scope(journal);
    const int recordsBefore = JournalProvider::GetCreateCallCount();
    change.Change();
    if (JournalProvider::GetCreateCallCount() == recordsBefore) {
        state.SkipWithError("the change reached no journal");
    }
    TimedAllocations allocations;
    long changes = 0;
    for (auto _ : state) {
        change.Change();
        if (journal == Journal::Recording && ++changes % 4096 == 0) {
            allocations.Untimed(state, [] { JournalProvider::ClearRecords(); });
        }
    }
    allocations.Report(state);
}

// `make` builds a fresh Toggle for each run.
template <class Make>
void RegisterJournaledChange(const std::string& kind, Make make) {
    for (const Journal journal : {Journal::Recording, Journal::Dropping}) {
        const std::string name = "BM_JournaledChange/" + kind +
                                 (journal == Journal::Recording ? "/Recording" : "/Dropping");
        benchmark::RegisterBenchmark(name.c_str(), [make, journal](benchmark::State& state) {
            RunJournaledChange(state, journal, make());
        });
    }
}

const std::wstring kTextA = L"Twelve points";
const std::wstring kTextB = L"Fourteen points";

const bool g_journaledChangesRegistered = [] {
    // SetCurrentIndex also fires the combo box event, reading the current item for it.
    RegisterJournaledChange("ComboBox", [] {
        auto* pComboBox = new ComboBoxDefinition(L"FontSizeComboBox", L"Size");
        pComboBox->AddItem(kTextA);
        pComboBox->AddItem(kTextB);
        return MakeToggle(pComboBox,
                          [](ComboBoxDefinition& d, bool on) { d.SetCurrentIndex(on ? 1 : 0); });
    });
    // SetCheckState also fires the group event.
    RegisterJournaledChange("CheckBoxGroup", [] {
        auto* pGroup = new CheckBoxGroupDefinition(L"ViewOptionsGroup", L"View");
        pGroup->AddCheckBox(L"ShowGridBox", L"Show grid", L"", CS_Unchecked);
        return MakeToggle(pGroup, [](CheckBoxGroupDefinition& d, bool on) {
            d.SetCheckState(L"ShowGridBox", on ? CS_Checked : CS_Unchecked);
        });
    });
    RegisterJournaledChange("CommandButton", [] {
        return MakeToggle(
            new CommandButtonDefinition(L"SaveButton", kTextB, L"", L"SaveCmd", L"", BS_Default),
            [](CommandButtonDefinition& d, bool on) { d.SetCaption(on ? kTextA : kTextB); });
    });
    RegisterJournaledChange("CommandButtonMenu", [] {
        return MakeToggle(
            new CommandButtonMenuDefinition(L"ExportMenu", L"ExportCmd", kTextB, L"", L""),
            [](CommandButtonMenuDefinition& d, bool on) { d.SetCaption(on ? kTextA : kTextB); });
    });
    RegisterJournaledChange("Gallery", [] {
        return MakeToggle(new GalleryDefinition(L"StyleGallery", L"Styles", 3, 32, 32),
                          [](GalleryDefinition& d, bool on) { d.SetColumnCount(on ? 4 : 3); });
    });
    RegisterJournaledChange("Label", [] {
        return MakeToggle(new LabelDefinition(L"StatusLabel", kTextB, L""),
                          [](LabelDefinition& d, bool on) { d.SetCaption(on ? kTextA : kTextB); });
    });
    // SetText also fires the line edit event.
    RegisterJournaledChange("LineEdit", [] {
        return MakeToggle(new LineEditDefinition(L"NameEdit", L"Name", LEIT_Text),
                          [](LineEditDefinition& d, bool on) { d.SetText(on ? kTextA : kTextB); });
    });
    RegisterJournaledChange("ProgressBar", [] {
        return MakeToggle(new ProgressBarDefinition(L"ExportProgress", L"Export", L"", 100),
                          [](ProgressBarDefinition& d, bool on) { d.SetValue(on ? 60 : 40); });
    });
    // SetCurrentRadioButton also fires the group event.
    RegisterJournaledChange("RadioButtonGroup", [] {
        auto* pGroup = new RadioButtonGroupDefinition(L"UnitsGroup", L"Units");
        pGroup->AddRadioButton(L"MillimetreButton", L"mm", L"");
        pGroup->AddRadioButton(L"InchButton", L"in", L"");
        return MakeToggle(pGroup, [](RadioButtonGroupDefinition& d, bool on) {
            d.SetCurrentRadioButton(on ? L"InchButton" : L"MillimetreButton");
        });
    });
    return true;
}();

// ---------------------------------------------------------------------------------------------
// The control definition library: registering K definitions, and looking the last one up.

std::wstring DefinitionId(long i) {
    return L"ComboBox" + std::to_wstring(i);
}

std::vector<OwnerPtr<IControlDefinition>> MakeDefinitions(long count) {
    std::vector<OwnerPtr<IControlDefinition>> definitions;
    definitions.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        definitions.emplace_back(new ComboBoxDefinition(DefinitionId(i), L"Caption"));
    }
    return definitions;
}

// The time of all K registrations; each one searches the definitions registered before it.
void BM_LibraryRegister(benchmark::State& state) {
    const JournalScope scope(Journal::Dropping);
    const long count = state.range(0);
    TimedAllocations allocations;
    for (auto _ : state) {
        auto opLibrary = std::make_unique<ControlDefinitionLibrary>();
        std::vector<OwnerPtr<IControlDefinition>> definitions = MakeDefinitions(count);
        allocations.Skip();
        const auto start = std::chrono::steady_clock::now();
        for (auto& definition : definitions) {
            opLibrary->AddControlDefinition(std::move(definition));
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        allocations.Take();
        state.SetIterationTime(Seconds(elapsed));
        opLibrary.reset();
        definitions.clear();
        allocations.Skip();
    }
    allocations.Report(state, static_cast<double>(count));  // per registration
}
BENCHMARK(BM_LibraryRegister)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime();

// A look-up of the last definition registered, which passes all K.
void BM_LibraryLookup(benchmark::State& state) {
    const JournalScope scope(Journal::Dropping);
    const long count = state.range(0);
    ControlDefinitionLibrary library;
    for (auto& definition : MakeDefinitions(count)) {
        library.AddControlDefinition(std::move(definition));
    }
    const std::wstring id = DefinitionId(count - 1);
    TimedAllocations allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.GetControlDefinition(id));
    }
    allocations.Report(state);
}
BENCHMARK(BM_LibraryLookup)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// ---------------------------------------------------------------------------------------------
// One call (GetCurrentIndex) straight to a combo box, through a live reference and through an
// orphaned one, each through the interface.

void CallCurrentIndex(benchmark::State& state, IComboBoxDefinition* pCallee, bool warns) {
    benchmark::DoNotOptimize(pCallee);
    TimedAllocations allocations;
    long calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pCallee->GetCurrentIndex());
        if (warns && ++calls % 4096 == 0) {
            allocations.Untimed(state, [] { DebugMessageMgr::ClearWarnings(); });
        }
    }
    allocations.Report(state);
    DebugMessageMgr::ClearWarnings();
}

void BM_CallDirect(benchmark::State& state) {
    const JournalScope scope(Journal::Dropping);
    ComboBoxDefinition comboBox(L"FontSizeComboBox", L"Size");
    CallCurrentIndex(state, &comboBox, false);
}
BENCHMARK(BM_CallDirect);

void BM_CallLiveReference(benchmark::State& state) {
    const JournalScope scope(Journal::Dropping);
    ComboBoxDefinition comboBox(L"FontSizeComboBox", L"Size");
    ComboBoxDefinitionReference reference(&comboBox);
    CallCurrentIndex(state, &reference, false);
}
BENCHMARK(BM_CallLiveReference);

// Each call reports the dead-target warning; the warning log is emptied while the timer stops.
void BM_CallOrphanedReference(benchmark::State& state) {
    const JournalScope scope(Journal::Dropping);
    auto opComboBox = std::make_unique<ComboBoxDefinition>(L"FontSizeComboBox", L"Size");
    ComboBoxDefinitionReference reference(opComboBox.get());
    opComboBox.reset();
    CallCurrentIndex(state, &reference, true);
}
BENCHMARK(BM_CallOrphanedReference);

}  // namespace
}  // namespace velk::bench

BENCHMARK_MAIN();
