/*
 * Pins down when the steps of a coroutine sequence run, counted in frames of a clock at 30 frames
 * a second. The fixture tests hand sequences to a SequenceRunner through adopt, and time moves on
 * only when runDue is called with the next frame number. Steps append to a shared Journal, whose
 * lines show both which steps ran and in what order. The sequences hold the journal by reference,
 * so it must live as long as any step can still resume.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sequence.h"

namespace gv {
namespace {

// Steps write to a journal so the tests can see exactly when each one ran.
struct Journal {
    std::vector<std::string> lines;
};

// The tag is taken by value so the coroutine keeps its own copy while it is suspended; a reference
// to the caller's temporary would dangle after the first wait.
Sequence twoSteps(Journal& j, std::string tag, double first, double second) {
    co_await WaitSeconds{first};
    j.lines.push_back(tag + "1");
    co_await WaitSeconds{second};
    j.lines.push_back(tag + "2");
}

Sequence startsWithoutWait(Journal& j) {
    j.lines.push_back("at once");
    co_await WaitSeconds{0.1};
    j.lines.push_back("later");
}

struct RunnerFixture : ::testing::Test {
    SequenceRunner runner{30};
    Journal journal;
    std::int64_t frame = 0;
    int owner = 0;

    // Only the address of owner matters: it is the identity that stop later matches. The current
    // frame is passed as the point from which the first wait counts.
    void start(const std::string& name, Sequence s) { runner.adopt(name, &owner, std::move(s), frame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runner.runDue(++frame, [] { return true; });
    }
};

TEST(FramesForSeconds, WholeFramesOnTheGivenClock) {
    struct Case {
        double seconds;
        int framesPerSecond;
        int frames;
    };
    // Part frames round up and the least wait is one frame: 0.0334 s at 30 is 1.002 frames and
    // gives 2, 0.5 s at 25 is 12.5 and gives 13, and 0 s still gives 1.
    for (const Case c : {Case{0.2, 30, 6}, Case{0.5, 30, 15}, Case{1.3, 30, 39}, Case{1.5, 30, 45}, Case{0.1, 30, 3}, Case{0.01, 30, 1},
                         Case{0.0, 30, 1}, Case{2.0, 30, 60}, Case{0.0334, 30, 2},
                         // Another clock counts the same seconds in its own frames.
                         Case{0.2, 60, 12}, Case{1.0 / 60, 60, 1}, Case{0.5, 25, 13}, Case{1.3, 1, 2}})
        EXPECT_EQ(framesForSeconds(c.seconds, c.framesPerSecond), c.frames) << c.seconds << " s at " << c.framesPerSecond;
}

TEST_F(RunnerFixture, NothingHappensInsideTheStartingCallWhenTheSequenceBeginsWithAWait) {
    start("open", twoSteps(journal, "a", 0.5, 1.3));
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(runner.running("open"));
}

TEST_F(RunnerFixture, FirstStepBeforeTheFirstWaitRunsInsideTheStartingCall) {
    start("eager", startsWithoutWait(journal));
    EXPECT_EQ(journal.lines, std::vector<std::string>{"at once"});
}

TEST_F(RunnerFixture, EachStepRunsInTheFirstFrameItsWaitHasPassed) {
    start("open", twoSteps(journal, "a", 0.5, 1.3));
    frames(14);
    EXPECT_TRUE(journal.lines.empty());
    frames(1);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"a1"});
    // The second wait counts from frame 15, where the first step ran: 1.3 s is 39 frames, so the
    // step is due in frame 54 and frame 53 must still show one line.
    frames(38);
    EXPECT_EQ(journal.lines.size(), 1u);
    frames(1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_FALSE(runner.running("open"));
}

TEST_F(RunnerFixture, TwoInstancesOfOneNameRunSideBySideInStartOrder) {
    start("tick", twoSteps(journal, "first", 1.0, 1.0));
    start("tick", twoSteps(journal, "second", 1.0, 1.0));
    EXPECT_EQ(runner.runningCount(), 2);
    frames(30);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first1", "second1"}));
}

TEST_F(RunnerFixture, StopEndsEveryInstanceAndIgnoresNamesNotRunning) {
    start("tick", twoSteps(journal, "a", 1.0, 1.0));
    start("tick", twoSteps(journal, "b", 1.0, 1.0));
    start("other", twoSteps(journal, "c", 1.0, 1.0));
    runner.stop("nothing", &owner);
    runner.stop("tick", &owner);
    EXPECT_FALSE(runner.running("tick"));
    // Long enough for both steps of every sequence, due in frames 30 and 60, so a surviving "tick"
    // would show in the journal.
    frames(90);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"c1", "c2"}));
}

TEST_F(RunnerFixture, StopOnlyTouchesTheOwnersNames) {
    int otherOwner = 0;
    runner.adopt("tick", &otherOwner, twoSteps(journal, "theirs", 1.0, 1.0), frame);
    runner.stop("tick", &owner);
    EXPECT_TRUE(runner.running("tick"));
}

// A step that stops its own name: the running step finishes, nothing after it runs.
Sequence stopsItself(Journal& j, SequenceRunner& runner, const void* owner) {
    co_await WaitSeconds{0.1};
    // The runner must not destroy the coroutine here, because its body is still executing and goes
    // on to use its parameters on the next line.
    runner.stop("self", owner);
    j.lines.push_back("stopped");
    co_await WaitSeconds{0.1};
    j.lines.push_back("never");
}

TEST_F(RunnerFixture, ASequenceCanStopItselfFromItsOwnStep) {
    start("self", stopsItself(journal, runner, &owner));
    frames(20);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"stopped"});
    EXPECT_FALSE(runner.running("self"));
}

// A repeating loop: each step starts a fresh instance of its own name, as fireworks do.
Sequence loop(Journal& j, SequenceRunner& runner, const void* owner, std::int64_t& frame) {
    co_await WaitSeconds{1.0};
    j.lines.push_back("bang");
    // Adopting happens while runDue is working through its sequences, so the runner must cope with
    // its collection growing mid-pass. The frame is held by reference, so the new wait starts from
    // the current frame: bangs fall in frames 30, 60 and 90, and after 95 one instance is left
    // waiting.
    runner.adopt("loop", owner, loop(j, runner, owner, frame), frame);
}

TEST_F(RunnerFixture, AStepMayStartAnotherInstanceOfItsOwnName) {
    start("loop", loop(journal, runner, &owner, frame));
    frames(95);
    EXPECT_EQ(journal.lines.size(), 3u);
    EXPECT_EQ(runner.runningCount(), 1);
}

TEST_F(RunnerFixture, ClearDestroysWaitingSequencesWithoutRunningThem) {
    start("open", twoSteps(journal, "a", 0.5, 0.5));
    runner.clear();
    frames(60);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(runner.running("open"));
}

TEST_F(RunnerFixture, RunDueStopsAsSoonAsKeepGoingFails) {
    // Both first steps are due in frame 3. The step of "a" fills the journal, the condition turns
    // false, and "b" is left unrun.
    start("a", twoSteps(journal, "a", 0.1, 5));
    start("b", twoSteps(journal, "b", 0.1, 5));
    // As when a step asks for another scene: the steps after it in that frame do not run.
    for (int i = 0; i < 3; ++i) runner.runDue(++frame, [&] { return journal.lines.empty(); });
    EXPECT_EQ(journal.lines, std::vector<std::string>{"a1"});
}

}  // namespace
}  // namespace gv
