// Watches a container's own list of owned elements for the searches over it. The container owns
// its watch, so a weak link to the watch tells whether the container still lives; the container
// counts every change of the list on it, so a search knows whether an element's answer (an outside
// call, since a host may implement the elements) moved the list. FindFirst is that search.
#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "interface/OwnerPtr.h"
#include "interface/WeakPtr.h"

namespace velk {

class ListWatch : public WeakReferenceable {
public:
    // Called by the container whenever an element enters or leaves the list.
    void Changed() noexcept { ++m_changes; }
    unsigned long GetChanges() const noexcept { return m_changes; }

private:
    unsigned long m_changes = 0;
};

template <class Element>
struct FoundElement {
    Element* pElement;  // live and in the list when the search returned; null: none matched
    std::size_t index;  // its position then
    bool isOwnerGone;   // an answer destroyed the container: touch nothing of it
};

// The first element, in the list's current order, that `matches` (called on the element's owning
// pointer). Each element is asked at most once, so an answer that changes the list neither makes
// the search read a moved or destroyed element nor asks an element twice: elements added meanwhile
// are asked in their place, a match that is destroyed or leaves the list is not answered, and one
// that an earlier element added before it may still precede it. The list holds no empty element.
template <class Element, class Matches>
FoundElement<Element> FindFirst(const ListWatch& watch, const std::vector<OwnerPtr<Element>>& list,
                                const Matches& matches) {
    const WeakPtr<const ListWatch> owner(&watch);
    std::vector<WeakPtr<Element>> asked;
    asked.reserve(list.size());
    std::unordered_set<const Element*> passed;  // once the list changed: the live ones asked
    bool isMoved = false;
    WeakPtr<Element> candidate;  // a match whose own answer changed the list
    std::size_t candidateIndex = 0;
    unsigned long changes = watch.GetChanges();
    std::size_t next = 0;
    for (;;) {
        if (isMoved) {
            const bool hasCandidate = candidate.Get() != nullptr;
            while (next < list.size() && (!hasCandidate || next < candidateIndex) &&
                   passed.count(list[next].get()) != 0) {
                ++next;
            }
            if (hasCandidate && next >= candidateIndex) {
                return {candidate.Get(), candidateIndex, false};
            }
        }
        if (next >= list.size()) {
            return {nullptr, 0, false};
        }
        Element* pElement = list[next].get();
        asked.emplace_back(pElement);
        const bool isMatch = matches(list[next]);
        if (owner.Get() == nullptr) {
            return {nullptr, 0, true};
        }
        if (watch.GetChanges() == changes) {
            if (isMatch) {
                return {pElement, next, false};
            }
            if (isMoved) {
                passed.insert(pElement);
            }
            ++next;
            continue;
        }

        // The answer changed the list: find, by the live elements, where the search now stands.
        changes = watch.GetChanges();
        isMoved = true;
        if (isMatch) {
            candidate = asked.back();  // asked before any pending candidate's place: it precedes
        }
        passed.clear();
        for (const WeakPtr<Element>& link : asked) {
            if (const Element* pAsked = link.Get()) {
                passed.insert(pAsked);
            }
        }
        const Element* pCandidate = candidate.Get();
        bool isCandidateHeld = false;
        next = list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Element* pHeld = list[i].get();
            if (pCandidate != nullptr && pHeld == pCandidate && !isCandidateHeld) {
                candidateIndex = i;
                isCandidateHeld = true;
            }
            if (next == list.size() && passed.count(pHeld) == 0) {
                next = i;
            }
        }
        if (!isCandidateHeld) {
            candidate = nullptr;
        }
    }
}

}  // namespace velk
