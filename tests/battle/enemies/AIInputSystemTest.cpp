/*
 * Runs AIInputSystem against enemies whose move and attack patterns only write down what they were
 * asked to do. The fixture wires the system up, and Enemy() copies a template into the scene and
 * raises the two spawn events that bring the copy into play. A test then places the player, steps
 * whole frames of 0.125 s and reads the shared log, the enemy's state and its attack timer. With
 * an attack interval of 1 s, eight frames pass before a reach test, which the frame counts in the
 * tests rely on.
 */
#include <memory>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "battle/Groups.h"
#include "battle/enemies/AIInputSystem.h"

namespace kro::Battle::testing {
namespace {

// What the patterns of one enemy were asked to do, in order.
using CallLog = std::vector<std::string>;

// Copying a template copies the log pointer too, so the enemy in the scene writes to the fixture's
// log.
class RecordingMove final : public AAIMoveFunction {
public:
    explicit RecordingMove(CallLog* log) : log(log) {}
    void InittializeMove(SystemBaseItems&, AIInputComponent&, MoveComponent&) override {
        log->push_back("init move");
    }
    void StartMove(SystemBaseItems&, AIInputComponent&, MoveComponent&) override {
        log->push_back("start move");
    }
    void EndMove(SystemBaseItems&, AIInputComponent&, MoveComponent&) override { log->push_back("end move"); }
    void Move(SystemBaseItems&, AIInputComponent&, MoveComponent&, float) override { ++moves; }
    CallLog* log;
    // Counted apart from the log: Move runs once a frame while walking, and its entries would
    // upset the exact log comparisons.
    int moves = 0;
};

// An attack that lasts `steps` steps of its sequence.
class RecordingAttack final : public AAIAttackFunction {
public:
    RecordingAttack(CallLog* log, std::string name, float reach, int steps)
        : log(log), name(std::move(name)), steps(steps) {
        // A field of the base class, so it can't go into the initializer list above.
        attackStartDistance = reach;
    }
    RecordingAttack(const RecordingAttack&) = default;
    void InitializeAttack(SystemBaseItems&, AIInputComponent&) override { log->push_back("init " + name); }
    void InterruputAttack(SystemBaseItems&, AIInputComponent&) override {
        log->push_back("interrupt " + name);
    }

protected:
    void StartAttackSetup(SystemBaseItems&, AIInputGroup&) override { log->push_back("start " + name); }
    // A coroutine that pauses after each step. With `steps` = 2, the first two resumes log a step
    // and the third leaves the loop, so an attack takes three frames after the one that started
    // it.
    platform::Sequence AttackIE(SystemBaseItems&, AIInputGroup&) override {
        for (int i = 0; i < steps; ++i) {
            log->push_back("step " + name);
            co_yield nullptr;
        }
    }
    void EndAttackSetup(SystemBaseItems&, AIInputGroup&) override { log->push_back("end " + name); }

private:
    CallLog* log;
    std::string name;
    int steps;
};

class AIInputSystemTest : public EnemyFixture {
protected:
    AIInputSystemTest() {
        system.gameEvent = &events;
        system.gameFunction = &functions;
        system.entityManager = manager.get();
        system.gameStat = &stat;
        system.systemBaseItems = &items;
        // Comes after the wiring, as the system needs its event source before it can listen for
        // the raises in Enemy().
        system.SetupEvents();
    }
    // An enemy at the origin; `attacks` are (name, reach) pairs lasting two steps each.
    Tessel::Entity& Enemy(bool withMove, std::vector<std::pair<std::string, float>> attacks) {
        EnemyParts parts = MakeEnemyTemplate("Enemy");
        if (withMove) parts.ai->movePattern.Emplace<RecordingMove>(&log);
        for (const auto& [name, reach] : attacks) {
            parts.ai->attackPattern.emplace_back().Emplace<RecordingAttack>(&log, name, reach, 2);
        }
        // From here on the template's `parts` are of no use to a test: state and patterns have to
        // be read from the copy.
        Tessel::Entity& enemy = Copy(*parts.root);
        events.onSpawnedEntity.Raise(enemy);
        events.onEnemySpawnEffectCompleted.Raise(enemy);
        return enemy;
    }
    static AIInputComponent& AI(Tessel::Entity& enemy) { return *enemy.GetComponent<AIInputComponent>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) system.OnUpdate(kFrame);
    }
    [[nodiscard]] int Count(const std::string& call) const {
        return static_cast<int>(std::count(log.begin(), log.end(), call));
    }

    AIInputSystem system;
    CallLog log;
};

TEST_F(AIInputSystemTest, LandingStartsTheWalkAndReadiesEveryAttack) {
    Tessel::Entity& enemy = Enemy(true, {{"a", 5.0F}, {"b", 5.0F}});
    EXPECT_EQ(log, (CallLog{"init move", "init a", "init b"}));
    EXPECT_EQ(AI(enemy).state, AIInputComponent::State::Move);
    EXPECT_TRUE(AI(enemy).enable);
    EXPECT_EQ(AI(enemy).attackIndex, 0);
}

TEST_F(AIInputSystemTest, ReachTestRunsAfterTheIntervalThenEveryHalfInterval) {
    Tessel::Entity& enemy = Enemy(false, {{"a", 3.0F}});
    PlacePlayer({0, 0, 10});
    Frames(8);  // 1 s: the first test, out of reach
    // A failed test sets the timer back by half the interval, from 1 s to 0.5 s, and not to zero.
    EXPECT_FLOAT_EQ(AI(enemy).attackIntervalCounter, 0.5F);
    PlacePlayer({0, 0, 2});
    // 0.5 + 3 * 0.125 = 0.875 s, one frame short of the interval; the fourth frame reaches 1 s.
    Frames(3);
    EXPECT_EQ(Count("start a"), 0) << "the next test is half an interval after the last";
    Frames(1);
    EXPECT_EQ(Count("start a"), 1);
    EXPECT_EQ(AI(enemy).state, AIInputComponent::State::Attack);
}

TEST_F(AIInputSystemTest, AttackRunsToItsEndThenTheTimerRestartsAndTheWalkResumes) {
    Tessel::Entity& enemy = Enemy(true, {{"a", 3.0F}});
    PlacePlayer({0, 0, 1});
    // Drops the "init" calls of the landing, so the comparisons below start at the first frame.
    log.clear();
    Frames(8);
    EXPECT_EQ(log, (CallLog{"end move", "start a"}));
    // Two frames log a step each; the third finds the sequence over, ends the attack and restarts
    // the walk.
    Frames(3);
    EXPECT_EQ(log, (CallLog{"end move", "start a", "step a", "step a", "end a", "start move"}));
    EXPECT_EQ(AI(enemy).state, AIInputComponent::State::Move);
    EXPECT_FLOAT_EQ(AI(enemy).attackIntervalCounter, 0.0F);
    // The timer stood still at 0 during the attack, so seven frames bring it to 0.875 s and the
    // eighth starts the next one.
    Frames(7);
    EXPECT_EQ(Count("start a"), 1);
    Frames(1);
    EXPECT_EQ(Count("start a"), 2) << "the next attack a full interval after the last one ended";
}

TEST_F(AIInputSystemTest, AttacksAreUsedInTurnStartingWithTheSecond) {
    Enemy(false, {{"a", 3.0F}, {"b", 3.0F}, {"c", 3.0F}});
    PlacePlayer({0, 0, 1});
    log.clear();
    Frames(4 * 11);  // four attacks: 8 frames of rest, 3 of attack each
    std::vector<std::string> starts;
    for (const std::string& call : log) {
        // Matches the prefix only. "start move" would match as well, but this enemy has no move
        // pattern.
        if (call.rfind("start ", 0) == 0) starts.push_back(call);
    }
    // The index is 0 after landing and moves on before it is used: 1, 2, then round to 0, then 1.
    EXPECT_EQ(starts, (std::vector<std::string>{"start b", "start c", "start a", "start b"}));
}

TEST_F(AIInputSystemTest, ReachScalesWithTheEnemysHeightScale) {
    struct Case {
        float scaleY;
        float playerDistance;
        bool attacks;
    };
    // Reach is 3 times the height scale: 3 falls short of 5, 6 covers 5, and 6 falls short of 6.5.
    for (const Case& c : {Case{1.0F, 5.0F, false}, Case{2.0F, 5.0F, true}, Case{2.0F, 6.5F, false}}) {
        log.clear();
        Tessel::Entity& enemy = Enemy(false, {{"a", 3.0F}});
        // Set after the landing, so the scale has to be read when the reach is tested.
        enemy.transform->localScale = {1.0F, c.scaleY, 1.0F};
        PlacePlayer({0, 0, c.playerDistance});
        Frames(8);
        EXPECT_EQ(Count("start a"), c.attacks ? 1 : 0)
            << "scale " << c.scaleY << ", distance " << c.playerDistance;
        // Takes this enemy out of play; otherwise its attacks would be counted in the next case,
        // which shares the log.
        events.onDead.Raise(*enemy.GetComponent<HitpointComponent>());
    }
}

TEST_F(AIInputSystemTest, EnemyWithoutMovePatternIdlesAndAttacksOneWithoutAttacksOnlyWalks) {
    Tessel::Entity& still = Enemy(false, {{"a", 3.0F}});
    EXPECT_EQ(AI(still).state, AIInputComponent::State::Idle);
    PlacePlayer({0, 0, 1});
    // Eight frames of rest and three of attack, exactly one full attack.
    Frames(11);
    EXPECT_EQ(Count("end a"), 1);
    EXPECT_EQ(AI(still).state, AIInputComponent::State::Idle) << "back to Idle, not Move";

    Tessel::Entity& walker = Enemy(true, {});
    Frames(40);
    EXPECT_EQ(AI(walker).state, AIInputComponent::State::Move);
    EXPECT_EQ(static_cast<RecordingMove*>(AI(walker).MovePattern())->moves, 40);
}

TEST_F(AIInputSystemTest, DeathMidAttackInterruptsItOnceAndStopsTheEnemy) {
    Tessel::Entity& enemy = Enemy(true, {{"a", 3.0F}});
    PlacePlayer({0, 0, 1});
    // The eighth frame starts the attack and the ninth runs its first step, leaving it half done.
    Frames(9);
    ASSERT_EQ(Count("step a"), 1);
    auto& move = *static_cast<RecordingMove*>(AI(enemy).MovePattern());
    const int movesBefore = move.moves;
    events.onDead.Raise(*enemy.GetComponent<HitpointComponent>());
    EXPECT_EQ(AI(enemy).state, AIInputComponent::State::Dead);
    // Long enough for the second step and for another full interval, so a leftover sequence or
    // timer would show.
    Frames(20);
    EXPECT_EQ(Count("interrupt a"), 1);
    EXPECT_EQ(Count("step a"), 1) << "a dead enemy's attack is not stepped again";
    EXPECT_EQ(move.moves, movesBefore) << "nor does it walk";
}

TEST_F(AIInputSystemTest, DisabledAIAndOtherDeathsAreIgnored) {
    Tessel::Entity& enemy = Enemy(true, {{"a", 3.0F}});
    AI(enemy).enable = false;
    PlacePlayer({0, 0, 1});
    // 2.5 s with the player in reach, more than two intervals.
    Frames(20);
    EXPECT_EQ(Count("start a"), 0);
    HitpointComponent playersHP;  // an entity without AI (the player) dying
    events.onDead.Raise(playersHP);
    EXPECT_EQ(AI(enemy).state, AIInputComponent::State::Move);
}

}  // namespace
}  // namespace kro::Battle::testing
