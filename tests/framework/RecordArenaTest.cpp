/*
 * Allocates and frees components of five sizes in a mixed order and checks that no live one was
 * overwritten. Each record is filled with a seed of its own, so two records sharing memory would
 * show up as a wrong byte in one of them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "framework/IComponent.h"

namespace {

// Components of several sizes, each filled with a pattern of its own.
template <std::size_t Bytes>
struct Sized : Tessel::Component<Sized<Bytes>, Tessel::ComponentTypeId::MoveComponent> {
    std::array<unsigned char, Bytes> payload{};
    void Fill(unsigned char seed) { payload.fill(seed); }
    [[nodiscard]] bool Holds(unsigned char seed) const {
        for (unsigned char b : payload) {
            if (b != seed) return false;
        }
        return true;
    }
};

struct Live {
    std::unique_ptr<Tessel::IComponent> component;
    unsigned char seed;
    // Remembers the concrete size, which the base pointer has lost; a lambda without captures
    // converts to this plain function pointer.
    bool (*holds)(const Tessel::IComponent&, unsigned char);
};

template <std::size_t Bytes>
Live Make(unsigned char seed) {
    auto component = std::make_unique<Sized<Bytes>>();
    component->Fill(seed);
    return {std::move(component), seed, [](const Tessel::IComponent& c, unsigned char s) {
                return static_cast<const Sized<Bytes>&>(c).Holds(s);
            }};
}

TEST(RecordArena, LiveRecordsNeverShareMemoryAcrossFreesAndReuse) {
    std::vector<Live> live;
    // Runs from 1 to 220 (40 rounds of 5, then 20 more), so it fits a byte without repeating.
    unsigned char seed = 1;
    for (int round = 0; round < 40; ++round) {
        live.push_back(Make<1>(seed++));
        live.push_back(Make<17>(seed++));
        live.push_back(Make<40>(seed++));
        live.push_back(Make<496>(seed++));  // the largest pooled size class
        live.push_back(Make<600>(seed++));  // beyond it: the global heap
        if (round % 3 == 0) live.erase(live.begin() + round % static_cast<int>(live.size()));
    }
    // Frees every other record, leaving holes between live ones for the next allocations to reuse.
    for (std::size_t i = 0; i < live.size(); i += 2) live[i].component.reset();
    for (int round = 0; round < 20; ++round) live.push_back(Make<40>(seed++));
    for (const Live& record : live) {
        // Records freed above keep their entry with a null component.
        if (record.component) {
            EXPECT_TRUE(record.holds(*record.component, record.seed)) << static_cast<int>(record.seed);
        }
    }
}

}  // namespace
