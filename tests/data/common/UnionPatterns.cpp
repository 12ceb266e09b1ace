/*
 * Defines the pattern classes behind the test holders, together with the helpers that build, read
 * and change a held pattern.
 */
#include "tests/data/common/UnionPatterns.h"

namespace uniontest {

namespace {
// Both constructors add one and the destructor takes one off, so copies count too, while
// assignment changes nothing.
int live = 0;
}

class Pattern {
public:
    Pattern() { ++live; }
    Pattern(const Pattern&) { ++live; }
    Pattern& operator=(const Pattern&) = default;
    virtual ~Pattern() { --live; }
    virtual int& ShotCount() = 0;
};

class ShotPattern : public Pattern {
public:
    explicit ShotPattern(int shots) : shots(shots) {}
    int& ShotCount() override { return shots; }

private:
    int shots;
};

Holder MakeShotHolder(int shots) {
    Holder holder;
    holder.pattern.Set(std::make_unique<ShotPattern>(shots));
    return holder;
}

int Shots(const Holder& holder) {
    // ShotCount is not const, hence the cast; the value is only read.
    auto* pattern = const_cast<Pattern*>(holder.pattern.Item());
    return pattern == nullptr ? -1 : pattern->ShotCount();
}

void SetShots(Holder& holder, int shots) {
    // The holder must not be empty here.
    holder.pattern.Item()->ShotCount() = shots;
}

const void* Address(const Holder& holder) {
    return holder.pattern.Item();
}

int LivePatterns() {
    return live;
}

}  // namespace uniontest
